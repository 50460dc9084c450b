// Integer operators at the edges: 32-bit wrap-around, division toward zero, shifts by the
// count mod 32 (arithmetic to the right), narrowing on assignment while the assignment's own
// value stays unnarrowed, compound assignment, increments of narrow types.
#include <stdio.h>

int x;
int least;
char c;
short s;
unsigned short us;

int main() {
    least = -2147483647 - 1;
    printf("%d %d %d %d\n", 7 / 2, -7 / 2, -7 % 2, 7 % -2);
    printf("%d %d\n", 2147483647 + 1, least - 1);
    printf("%d %d\n", 65536 * 65536, -least);
    printf("%d %d %d\n", least / -1, least % -1, 1 << 33);
    printf("%d %d %d\n", -8 >> 1, -1 >> 31, 1 << 31);
    printf("%d %d %d %d\n", 5 & 3, 5 | 3, 5 ^ 3, ~0);
    printf("%d %d %d %d\n", !5, !0, 3 && 2, 0 || 0);
    printf("%d %d %d\n", 2 + 3 * 4, (2 + 3) * 4, 10 - 4 - 3);
    printf("%d\n", c = 300);
    printf("%d\n", c);
    s = -1;
    us = 65535;
    printf("%d %d\n", s, us);
    c = 255;
    printf("%d ", c++);
    printf("%d ", c);
    c = 255;
    printf("%d ", ++c);
    printf("%d\n", c);
    x = 10;
    x += 5;
    printf("%d ", x);
    x -= 3;
    printf("%d ", x);
    x *= 2;
    printf("%d ", x);
    x /= 5;
    printf("%d ", x);
    x %= 3;
    printf("%d ", x);
    x <<= 4;
    printf("%d ", x);
    x >>= 1;
    printf("%d ", x);
    x |= 3;
    printf("%d ", x);
    x &= 6;
    printf("%d ", x);
    x ^= 7;
    printf("%d\n", x);
    return 0;
}
