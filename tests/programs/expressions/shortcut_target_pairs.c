// A pointer's target against a number, the commonest condition of a pointer walk: the values
// read through int, short and char pointers, compared and combined, in conditions and arguments.
#include <stdio.h>
#define LIMIT 3

int show(int n) { return n; }

int main() {
    char text[8];
    short halves[3];
    int whole[3];
    char *c;
    short *h;
    int *w;
    int n, k;
    text[0] = 'x'; text[1] = 'y'; text[2] = 0;
    halves[0] = -2; halves[1] = 300; halves[2] = 0;
    whole[0] = 7; whole[1] = -9; whole[2] = 0;
    n = 0;
    for (c = text; *c != 0; c++)
        n = n * 1000 + *c;
    k = 0;
    for (h = halves; *h != 0; h++)
        k = k + *h;
    printf("%d %d\n", n, k);
    w = whole;
    while (*w != 0) {
        if (*w > LIMIT)
            printf("big %d %d\n", show(*w - 1), show(*w * n));
        if (*w < k)
            printf("small %d %d\n", show(*w % 4), show(*w >> 1));
        w++;
    }
    c = text;
    printf("%d %d %d\n", show(*c == 'x'), show(*c - 'a'), show(*c & LIMIT));
    return 0;
}
