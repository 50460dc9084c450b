// Conditions, int arguments and int results that begin with a call: a call, an operator and one
// more operand, and each way such an expression goes on past that or is something else, where
// the general reader reads the rest. Every value is printed, after the calls' own output.
#include <stdio.h>

int g;
int calls;
int a[3];

int twice(int n) { calls++; return 2 * n; }
int bump(int n) { g = g + n; return g; }
char low(int n) { return n; }
unsigned int big(int n) { return n; }
double half(int n) { return n / 2.0; }
int *at(int i) { return &a[i]; }
int show(int x, int y) { printf("show %d %d\n", x, y); return x; }
int none(void) { return 0; }
void nothing(int n) { g = n; }
#define TWICE(n) ((n) * 2)

int sum(int n) { return twice(n) + twice(n + 1); }
int later(int n) { return bump(n) - g; }                   // g read after the call changed it
int longer(int n) { return twice(n) * 2 + twice(1) * low(300); }
int narrow(int n) { return low(n) + 1; }
int unsignedly(int n) { return big(n) / 2 + 1; }
int halves(int n) { return half(n) + 1; }                  // a double first: converted on return
int element(int n) { return twice(n) + a[n]; }
int bracket(int n) { return twice(n) - (n + 1); }
int macro(int n) { return twice(n) + TWICE(n); }
int lone(int n) { return twice(n); }
int fib(int n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }

int main() {
    a[0] = 5; a[1] = 6; a[2] = 7;
    g = 1;
    if (twice(2) > 3) printf("greater\n");
    if (twice(2) == twice(1) + 2) printf("equal\n");
    if (twice(0) || bump(1)) printf("or %d\n", g);         // the right operand is run
    if (twice(0) && bump(100)) printf("and\n");            // and not run here
    printf("g %d\n", g);
    if (twice(1) ? g : 0) printf("conditional %d\n", g);
    if (*at(1) + twice(1) == 8) printf("target\n");
    if (at(2)[0] - 7) printf("wrong\n"); else printf("index\n");
    if (half(3) < 2) printf("half\n");
    if (twice(1) < half(5)) printf("double right\n");
    if (twice(3) % 4 == 2) printf("remainder\n");
    if (bump(1) == g) printf("read after %d\n", g);
    show(twice(2) - 1, twice(3) + twice(4));
    show(bump(1) + g, 0);                                  // g read after the call
    show(twice(1)
             +
         twice(2),
         low(260) + big(7));                               // line ends inside, a char result
    show(twice(1) + twice(2) + twice(3) + twice(4), twice(1) << twice(1));
    show(TWICE(3) + twice(1), none() - 1);
    printf("%d %d %d %d %d %d\n", sum(3), later(5), longer(2), narrow(300), unsignedly(9), halves(5));
    printf("%d %d %d %d %d\n", element(2), bracket(4), macro(3), lone(21), fib(15));
    printf("calls %d\n", calls);
    return twice(1) + low(2) - 4 + show(0, 0);
}
