/* There is one char type, read without sign extension: "unsigned char" and "signed char" are
   plain char, and "signed" alone means int. A type specifier is a single word. */
#include <stdio.h>

typedef unsigned short word;

int main() {
    unsigned char u;
    signed char s;
    signed i;
    unsigned n;
    word w;
    u = 200;
    s = -1;
    i = -1;
    n = 4000000000;
    w = 70000;
    printf("%d %d %d %u %d\n", u, s, i, n, w);
    printf("%d %d %d\n", sizeof(u), sizeof(i), sizeof(word));
    return 0;
}
