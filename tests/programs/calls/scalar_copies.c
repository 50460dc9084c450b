/* Arguments and results of the parameter's or result's own type are copied as they are, at
   the width of the type: char, short, unsigned short, unsigned, long and pointers, one after
   another in a call with parameters of mixed types, and struct values beside them. */
#include <stdio.h>

struct pair {
    int a;
    char b;
};

char charOf(char c) { return c; }
short shortOf(short s) { return s; }
unsigned short unsignedShortOf(unsigned short u) { return u; }
unsigned int unsignedOf(unsigned int u) { return u; }
long longOf(long l) { return l; }
char *textOf(char *t) { return t; }
int *pointerOf(int *p) { return p; }
struct pair pairOf(struct pair p) { return p; }

int mixed(char c, short s, unsigned short u, long l, int *p, struct pair q, char last) {
    printf("mixed: %d %d %d %d %d %d %d %d\n", c, s, u, l, *p, q.a, q.b, last);
    *p = *p + 1;
    return s + c;
}

int main() {
    char c = 'z';
    short s = -12345;
    unsigned short u = 65535;
    unsigned int big = 4000000000;
    long l = -2000000000;
    char *t = "text";
    int target = 41;
    int *p = &target;
    struct pair q;
    q.a = 7;
    q.b = 'q';
    printf("%d %d %d %u %d %s %d\n", charOf(c), shortOf(s), unsignedShortOf(u), unsignedOf(big), longOf(l),
           textOf(t), *pointerOf(p));
    printf("%d %d\n", pairOf(q).a, pairOf(q).b);
    printf("%d\n", mixed(c, s, u, l, p, q, c));
    printf("%d\n", target);
    printf("%d %d %d\n", charOf(charOf(c)), shortOf(shortOf(s)) + 1, unsignedShortOf(unsignedShortOf(u)) - 1);
    return 0;
}
