// Expressions whose first operands are calls and that go on past what the call forms read: the
// operators after them, with their precedence, an index, a member, a short-circuit, a
// conditional, an assignment inside, and compound assignments of calls.
#include <stdio.h>
struct pt { int x; int y; };
int a[4];
struct pt s;
int f(int n) { return n * 3; }
int g(int n) { return n - 1; }
int r(int n) { if (n < 2) return n; return r(n - 1) + r(n - 2) + 1; }
int q(int n) { if (n < 2) return n; return (q(n - 1) * 2 - q(n - 2)) % 97; }
int main() {
    int b = 5, k;
    a[1] = 7; s.y = 4;
    printf("%d %d\n", r(10), q(12));
    printf("%d\n", f(1) + f(2) + 1);
    printf("%d\n", f(1) * 2 + 3);
    printf("%d\n", f(2) - g(4) * 3);
    printf("%d\n", f(1) + a[1] * 2);
    printf("%d\n", f(1) + b * 2 - a[g(2)]);
    printf("%d\n", f(1) + -b + s.y);
    printf("%d\n", f(1) < g(5) && b);
    printf("%d\n", f(1) < g(5) || b > 9);
    printf("%d\n", f(b) % g(3) ? 11 : 12);
    printf("%d\n", f(1) + (b = 2) + b);
    k = g(1) + f(2) / g(3) + a[1];
    printf("%d\n", k);
    k = f(1);
    k += g(10) * 2 + a[1];
    printf("%d\n", k);
    if (f(1) + f(2) > 8 && g(3) - 1 == 1)
        printf("yes\n");
    return f(0) + g(1);
}
