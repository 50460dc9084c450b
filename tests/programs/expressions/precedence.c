// Precedence and grouping: left-associative binary operators, right-associative assignment,
// brackets, prefix operators stacked behind an infix operator, postfix before prefix, member
// access and indexing before "*" and "&", and a macro without parameters used in place.
#include <stdio.h>

#define LIMIT 3 + 4

struct pt { int x; int y; };
struct pt pt;
struct pt *pp;
int a;
int b;
int y;
int *p;
int list[3];
char *words[2];
char **w;

int main() {
    a = b = 5;
    printf("%d %d\n", a, b);
    p = &a;
    y = -*p;
    printf("%d %d %d\n", y, !!a, ~-1);
    words[1] = "go";
    w = words;
    printf("%c %c %c\n", **(w + 1), *w[1], w[1][1]);
    printf("%d %d %d\n", 1 + 2 * 3 - 4 / 2, (1 + 2) * (3 - 4) / 2, 1 - 2 - 3);
    printf("%d %d %d\n", 1 << 2 + 1, 5 & 3 == 3, 1 | 2 ^ 3 & 4);
    printf("%d %d\n", 1 < 2 == 2 > 1, 7 - -2);
    printf("%d\n", LIMIT * 2);
    pp = &pt;
    pt.y = 8;
    list[1] = 40;
    p = list;
    printf("%d %d %d\n", *&pt.y, -pp->y, *p + 1);
    printf("%d %d\n", *(p + 1), p[1] / 2 * 2);
    a = 1;
    b = a++ + a;
    printf("%d %d\n", a, b);
    return 0;
}
