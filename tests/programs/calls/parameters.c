/* Parameters are entered as the call's locals: each name reads its own argument, whatever the
   unnamed parameters around it, the table bucket it shares with others or the call it is in. */
#include <stdio.h>

int pick(int, int b, char, int d, long) { return b * 10 + d; }

/* More named parameters than the frame's table has buckets: some share one. */
int weigh(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k, int l, int m)
{
    return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h + 9 * i + 10 * j + 11 * k + 12 * l + 13 * m;
}

/* A parameter is a writable local of its own call. */
int halve(int n)
{
    int steps;
    steps = 0;
    while (n > 1) {
        n = n / 2;
        steps++;
    }
    return steps;
}

int sum(int n, int total)
{
    if (n == 0)
        return total;
    return sum(n - 1, total + n);
}

char shift(char c, int by) { return c + by; }

int main()
{
    printf("%d\n", pick(1, 2, 'x', 3, 4));
    printf("%d\n", weigh(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    printf("%d\n", weigh(13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
    printf("%d %d\n", halve(1000), halve(3));
    printf("%d\n", sum(50, 7));
    printf("%c\n", shift('a', 3));
    return 0;
}
