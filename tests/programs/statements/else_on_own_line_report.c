/* An else on a line of its own after blank ones, read after the statement that ran. */
#include <stdio.h>
int f(int x) {
    int y;
    if (x)
        y = 0;

    else
        y = 1;
    return 10 / y;
}
int main() {
    printf("%d\n", f(0));
    printf("%d\n", f(1));
    return 0;
}
