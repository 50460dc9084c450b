// After a call has been made, the rest of the expression is read on from where the fast reader
// stops, whatever comes: every value is printed, so each part is applied once, in its order.
#include <stdio.h>

struct pt { int x; int y; };

int g;
int calls;
int a[4];

int twice(int n) { calls++; return 2 * n; }
int nothing(void) { return 0; }
struct pt make(int x) { struct pt p; p.x = x; p.y = x + 1; return p; }

int main() {
    int k, m;
    char *s = "xyz";
    a[0] = 5; a[1] = 6;
    k = twice(1) + a[0]++ * 2;                  // a step on an operand after a call
    printf("%d %d\n", k, a[0]);
    k = twice(1) + -a[1]--;                     // a prefix operator waits for the step
    printf("%d %d\n", k, a[1]);
    k = twice(2) ? twice(3) : twice(4);         // a conditional after a call
    printf("%d %d\n", k, calls);
    k = twice(3) + (char) 300;                  // a cast
    m = twice(1) * sizeof a + sizeof(int);      // sizeof of an expression and of a type
    printf("%d %d\n", k, m);
    k = twice(1) + (m = twice(10)) + m;         // an assignment inside brackets
    printf("%d %d\n", k, m);
    k = twice(1) + make(4).y;                   // a call with a record result
    m = twice(1) + *s + s[2];                   // a string's characters
    printf("%d %d\n", k, m);
    calls = 0;
    k = nothing() && twice(5);                  // the right operand is not run
    m = twice(1) || (twice(2) ? 1 : twice(3));  // nor here, though it is not the reader's
    printf("%d %d %d\n", k, m, calls);
    k = twice(0) && (a[0] = 99);
    printf("%d %d\n", k, a[0]);
    k = twice(0) && (twice(1) ? twice(2) : (char) twice(3));
    m = twice(1) || twice(2) + sizeof(twice(3));
    printf("%d %d %d\n", k, m, calls);
    k = twice(1) + (1 + (2 + (3 + (4 + (5 + (6 + (7 + (8 + (9 + (10 + twice(11)))))))))));
    printf("%d\n", k);                          // nested deeper than the reader holds
    k = twice(1) + 2 * (twice(2) - twice(3) % 4) << 1;
    printf("%d %d\n", k, twice(k) / 3 + (k > 2 && twice(k) > 40));
    a[twice(1)] = twice(3) + a[twice(0) + 1];   // calls in indexes
    printf("%d\n", a[2]);
    return 0;
}
