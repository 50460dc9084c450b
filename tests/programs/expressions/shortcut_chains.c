// Chains the simple reader takes on from a pair's start or reads whole: a pointer's target
// against a number going on with "&&", "||" and more operators (over lines too), chains longer
// than a few operands across every level, and assignments of such chains to int and char
// variables; each value is the general reader's.
#include <stdio.h>
#define TOP 9

int show(int n) { return n; }

int main() {
    char text[12];
    short halves[3];
    char *p;
    short *h;
    int digits, letters, hash, i, j, k, n;
    char c;
    text[0] = 'k'; text[1] = '4'; text[2] = '0'; text[3] = 'z'; text[4] = '9'; text[5] = 200; text[6] = 0;
    halves[0] = -300; halves[1] = 7; halves[2] = 0;
    digits = 0; letters = 0; hash = 0;
    for (p = text; *p != 0; p++) {
        if (*p >= '0' && *p <= '9')
            digits++;
        if (*p >= 'a' && *p <= 'z' || *p > 127)
            letters++;
        hash = (hash * 31 + *p) % 1000003;
    }
    printf("%d %d %d\n", digits, letters, hash);
    h = halves;
    p = text;
    printf("%d %d %d\n", show(*h < 0 && *h > -301), show(*h + 1 * 2 - 3), show(*p == 'k' | *h & 255));
    n = *h - 4
        * 2
        + *p;
    printf("%d\n", n);
    i = 3; j = -7; k = 12;
    n = i || j && k | i ^ j & k == i < k << 2 + j * k;
    printf("%d\n", n);
    n = i * j + k / i - j % i << 1 >> 1 | 5 & k ^ 3 != 2 > 1;
    printf("%d\n", n);
    n = i + j + k + i + j + k + i + j + k + TOP - 1;
    printf("%d %d\n", n, show(i - j - k - i - j - k - i - j - k));
    n = (i + (j * (k - (i << 1)))) % 7 + (k > i) * 10;
    printf("%d\n", n);
    c = i * 100 + j;
    printf("%d\n", c);
    c += k * 20 + 1;
    printf("%d\n", c);
    k -= i * j + TOP;
    printf("%d\n", k);
    k = (k + show(2)) * 3;
    printf("%d\n", k);
    return 0;
}
