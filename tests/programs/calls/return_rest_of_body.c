/* A return in a function's outermost block ends the call. The rest of the body is not run, but
   a declaration there still evaluates its array count, as in every part that is not run; a body
   without one is left at once. Returns from inner blocks, loops and void functions alike. */
#include <stdio.h>
int calls;
int size() { calls++; return 2; }
int counted(int n) {
    if (n > 0)
        return n;
    n = -n;
    return n * 10;
    int a[size()];
    a[0] = 1;
}
int plain(int n) {
    return n + 1;
    n = 100;
    printf("never\n");
}
int inner(int n) {
    while (n < 10) {
        if (n == 3) { return -1; }
        n++;
    }
    { return n; }
    printf("never\n");
}
void side(int n) {
    if (n) return;
    calls += 100;
}
int main() {
    printf("%d %d %d\n", counted(2), counted(-3), calls);
    printf("%d %d %d\n", plain(4), inner(0), inner(5));
    side(1);
    printf("%d\n", calls);
    side(0);
    printf("%d\n", calls);
    return 0;
}
