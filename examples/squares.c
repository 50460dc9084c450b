// A loop with printf: a table of squares and cubes, right-aligned in columns.
// Run: tarvo examples/squares.c
#include <stdio.h>

int main() {
    int n;
    printf("%4s %6s %8s\n", "n", "n*n", "n*n*n");
    for (n = 1; n <= 10; n++)
        printf("%4d %6d %8d\n", n, n * n, n * n * n);
    return 0;
}
