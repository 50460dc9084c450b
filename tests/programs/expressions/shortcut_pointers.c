// Steps of pointer variables and stores through pointers to int kinds as whole expressions: the
// cursor is left behind them however the lines fall, char targets read unsigned, a step or store
// inside a longer expression is read with it, and a store the shortcut cannot take (into a
// string literal) is the general reader's, reported at the store.
#include <stdio.h>

char text[8];
char copy[8];
int nums[4];

int main() {
    char *p;
    char *q;
    char *s;
    int *r;
    int n;
    text[0] = 'a'; text[1] = 'b'; text[2] = 200; text[3] = 0;
    nums[0] = 10; nums[1] = 20; nums[2] = 30;
    p = text;
    p++;
    p
        ++
        ;
    printf("%d\n", *p);
    p--;
    r = nums;
    for (n = 0; n < 2; r
         ++)
        printf("%d %d\n", n++, *r);
    printf("%d\n", *r);
    p = text;
    q = copy;
    while (*p != 0) {
        *q = *p;
        q++;
        p++;
    }
    *q
        =
        *p;
    printf("%c%c %d %d\n", copy[0], copy[1], copy[2], copy[3]);
    q = copy;
    *q = 'z';
    *r = n;
    *r = *r + 1;
    n = *p++;
    printf("%c%c %d %d\n", copy[0], copy[1], nums[2], n);
    s = "lit";
    *s = *q;
    printf("not reached\n");
    return 0;
}
