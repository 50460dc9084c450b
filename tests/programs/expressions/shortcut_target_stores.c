// Stores through pointers to int kinds as statements: every assignment operator, the value
// narrowed to the target's kind, char targets read unsigned, sources that are targets, names
// and literals, and stores the shortcut leaves to the general reader (a chain as the value,
// "*p++ = ..."). The last store divides by zero through a pointer and is reported there.
#include <stdio.h>

char text[6];
short halves[3];
int nums[4];

int main() {
    char *c;
    char *d;
    short *h;
    int *n;
    int *m;
    int k;
    c = text;
    d = &text[3];
    h = halves;
    n = nums;
    m = &nums[3];
    k = 7;
    *c = 300;
    *d = 'x';
    *h = 70000;
    *n = -5;
    *m = k;
    printf("%d %d %d %d %d\n", text[0], text[3], halves[0], nums[0], nums[3]);
    *c += 250;
    *d -= 1;
    *h *= 3;
    *n /= 2;
    *m %= 4;
    printf("%d %d %d %d %d\n", text[0], text[3], halves[0], nums[0], nums[3]);
    *c <<= 1;
    *h >>= 2;
    *n |= 64;
    *m ^= *n;
    *d &= 0x7c;
    printf("%d %d %d %d %d\n", text[0], text[3], halves[0], nums[0], nums[3]);
    *c = *d;
    *n = *c;
    *h = *m;
    *m = *h + k;
    *c++ = 'q';
    *c = k * 10;
    printf("%d %d %d %d %d %d\n", text[0], text[1], halves[0], nums[0], nums[3], c == &text[1]);
    k = 0;
    *n /= k;
    printf("not reached\n");
    return 0;
}
