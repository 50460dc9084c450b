/* limits.h gives tarvo's own type limits (char unsigned and 8 bits, long 32 bits), each the
   edge of what a variable of that type holds: one step past it wraps to the other end. */
#include <stdio.h>
#include <limits.h>

int main() {
    printf("char: %d %d %d %d, signed char: %d %d\n", CHAR_BIT, CHAR_MIN, CHAR_MAX, UCHAR_MAX, SCHAR_MIN,
           SCHAR_MAX);
    printf("short: %d %d %d\n", SHRT_MIN, SHRT_MAX, USHRT_MAX);
    printf("int: %d %d %u\n", INT_MIN, INT_MAX, UINT_MAX);
    printf("long: %ld %ld %lu\n", LONG_MIN, LONG_MAX, ULONG_MAX);
    char c = CHAR_MAX;
    c++;
    short s = SHRT_MAX;
    s++;
    unsigned short us = USHRT_MAX;
    us++;
    int i = INT_MAX;
    i++;
    unsigned int u = UINT_MAX;
    u++;
    long l = LONG_MIN;
    l--;
    printf("wrapped: %d %d %d %d %u %ld\n", c, s, us, i, u, l);
    printf("sizes: %d %d %d\n", sizeof(INT_MAX), sizeof(UINT_MAX), sizeof(ULONG_MAX));
    return 0;
}
