/* A return that an if runs, on a line of its own after blank ones: its report's line. */
#include <stdio.h>
int f(int n) {
    if (n > 0)

        return 10 / (n - 1);
    return 0;
}
int main() {
    printf("%d\n", f(2));
    printf("%d\n", f(1));
    return 0;
}
