// Expressions with calls, read with the calls made as they come: every value is printed, so the
// order of the calls, the values of variables a call changes, short-circuits and what follows a
// call of another kind are those of the general reader.
#include <stdio.h>

struct pt { int x; int y; };

int g;
int calls;
int a[4];

int twice(int n) { calls++; return 2 * n; }
int bump(int n) { g = g + n; return g; }
char low(int n) { return n; }
unsigned int big(int n) { return n; }
int *cell(int i) { return &a[i]; }
struct pt make(int x) { struct pt p; p.x = x; p.y = x + 1; return p; }
double half(int n) { return n / 2.0; }
int nothing(void) { return 0; }
void note(int n) { printf("note %d\n", n); }

int main() {
    int i, j, k;
    char c;
    i = 3; j = 4; g = 10;
    note(twice(i));                       // a lone call as a statement, its argument a call
    k = twice(i) + twice(j) * 2;          // precedence over call results
    printf("%d %d\n", k, calls);
    k = g + bump(5);                      // g is read when "+" is applied: after the call
    printf("%d %d\n", k, g);
    k = bump(1) - g;
    printf("%d %d\n", k, g);
    k += twice(1);
    k -= twice(2) - 3;
    k *= low(300) + 1;                    // a char result narrows
    printf("%d\n", k);
    c = twice(100) + 100;                 // narrowed into the destination
    printf("%d %u\n", c, big(-1));
    printf("%d %d\n", twice(j), low(260) + big(7));
    if (twice(i) > 5)
        printf("taken %d\n", twice(1) == 2);
    calls = 0;
    k = twice(1) && twice(0);             // the right operand is run once: "&&" goes on as before
    j = twice(0) && twice(5);             // not run
    printf("%d %d %d\n", k, j, calls);
    k = nothing() || bump(2);
    printf("%d %d\n", k, g);
    k = twice(1) ? twice(2) : twice(3);   // both branches run, as in any conditional
    printf("%d %d\n", k, calls);
    a[2] = 7;
    k = twice(1) + a[2] * (i + 1);        // an element and a bracket after a call
    printf("%d\n", k);
    *cell(1) = 9;                         // results of other kinds: indexed, members, doubles
    printf("%d %d %d\n", a[1], cell(2)[0], make(5).y);
    printf("%.2f %.2f\n", half(3), twice(1) + half(5));
    k = twice(1) + twice(2) + twice(3) + twice(4) + twice(5) + twice(6) + twice(7) + twice(8) + twice(9);
    printf("%d %d\n", k, calls);          // longer than the form's chains
    k = twice(
        i) +
        twice(j);                         // line ends between the tokens
    printf("%d\n", k);
    return twice(0);
}
