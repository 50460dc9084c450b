// Expressions made only of int-kind names, literals and macros with computing operators, and
// assignments and steps of such, in every place they stand (statement, argument, condition,
// index, return, switch), beside the shapes that only begin like them.
#include <stdio.h>

#define TEN 10
#define LETTER 'q'
int g = 7;
int table[5] = {1, 2, 3, 4, 5};

// Subtraction depends on the order of its operands, so arguments passed in the wrong order would
// show in the sign.
int pick(int a, int b) { return a - b; }

int main() {
    int n = -9;
    char c = 'A';
    unsigned int u = 3;
    int zero = 0;
    int r;
    r = n + 4;  printf("%d ", r);
    r = n - g;  printf("%d ", r);
    r = n * g;  printf("%d ", r);
    // Division truncates toward zero, giving -4, and the remainder below keeps the dividend's
    // sign, giving -1.
    r = n / 2;  printf("%d ", r);
    r = n % 4;  printf("%d ", r);
    r = n << 2; printf("%d ", r);
    r = n >> 1; printf("%d ", r);
    r = n & 6;  printf("%d ", r);
    r = n | 6;  printf("%d ", r);
    r = n ^ 6;  printf("%d\n", r);
    printf("%d %d %d %d %d %d\n", n == -9, n != g, n < g, n > g, n <= -9, n >= 0);
    printf("%d %d %d %d\n", zero && g, g && n, zero || zero, zero || g);
    printf("%d %d %d\n", c + 1, c == 'A', 'a' - c);
    printf("%u %d\n", u * 2, u < 4);
    printf("%d %d\n", pick(g, 2), pick(g - 2, g + 2));
    printf("%d %d\n", table[g - 5], table[g - 3] + 1);
    printf("%d %d\n", TEN - g, g * TEN);
    r = g - 3 * 2;  printf("%d ", r);
    r = g + 1 ? 5 : 6;  printf("%d ", r);
    // The old value 7 is used, so r is 6; g stays 8 from here on, and the later conditions,
    // indexes and result rely on that.
    r = g++ - 1;  printf("%d ", r);
    r = g - pick(1, 0);  printf("%d\n", r);
    if (g - 8)
        printf("nonzero\n");
    for (r = 0; r < 3; r = r + 1)
        printf("%d", r * r);
    printf("\n");
    // The value is 2, so no case matches and default runs.
    switch (g - 6) {
    case 1: printf("case %d\n", g % 5); break;
    default: printf("default\n");
    }
    n + 1;
    r = 10;
    // Each step works on the result of the one before: -8, -11, -22, -1, then -4.
    r += n * 2;  printf("%d ", r);
    r -= 3;      printf("%d ", r);
    r *= g - 6;  printf("%d ", r);
    r %= 7;      printf("%d ", r);
    r <<= 2;     printf("%d ", r);
    r++;         printf("%d ", r);
    r--;         printf("%d ", r);
    printf("%d ", r++);
    printf("%d ", r = g + 1);
    printf("%d\n", r);
    // 309 does not fit a char, so 53 is kept.
    c = 300 + r; printf("%d\n", c);
    u = n;       printf("%u %d\n", u, u + 1);
    r = TEN;     printf("%d %c %c\n", r, LETTER, LETTER + 1);
    // The shift comes after the sums: 8 - 18 - 1 is -11, shifted to -22, so both sides of "||" are
    // 0.
    r = (g + n * 2 - 10 / 3 % 2 << 1) == -4 || zero;  printf("%d\n", r);
    // Groups as (((g < n) == zero) & 1) | (4 ^ 2), which is 1 | 6 = 7, and 7 && 5 gives 1.
    r = g < n == zero & 1 | 4 ^ 2 && 5;            printf("%d\n", r);
    r = g + n * 2 - 10 / 3 % 2 << 1 | 1;            printf("%d\n", r);
    char letters[4] = {'a', 'b', 'c', 'd'};
    table[g - 6] = table[0] + 40;          printf("%d ", table[2]);
    // table[0] is still 1, so table[1] becomes 2 + 5 * 2 = 12.
    table[table[0]] += table[4] * 2;       printf("%d ", table[1]);
    table[3]++;                            printf("%d ", table[3]);
    table[4]--;                            printf("%d ", table[4]);
    // Indexes resolve from the inside: table[0] is 1, table[2] is 41, so 40 is printed.
    printf("%d ", table[table[table[0] - 1] + 1] - 1);
    letters[1] = letters[3] + 1;           printf("%c ", letters[1]);
    letters[2] = 300;                      printf("%d\n", letters[2] + 0);
    table[0];
    r = table[1];                          printf("%d\n", r);
    return g - 8;
}
