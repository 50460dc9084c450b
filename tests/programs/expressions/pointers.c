// Pointer forms: stepping by the target's size, element differences, indexing through pointers
// and arrays, tests against 0, a void pointer stepping by one byte, a pointer to an array
// stepping over the whole array, "*" on an array, chained pointer assignment.
#include <stdio.h>

int a[4];
int *p;
int *q;
int *np;
char *cp;
char buf[10];
void *v;

int main() {
    a[0] = 10;
    a[1] = 11;
    a[2] = 12;
    a[3] = 13;
    p = a;
    printf("%d %d %d\n", *p, p[3], *(p + 2));
    q = p + 3;
    printf("%d %d %d\n", q - p, p - q, (char *) q - (char *) p);
    printf("%d %d %d %d\n", p == q, p != q, p == 0, np == 0);
    printf("%d ", *p++);
    printf("%d ", *p);
    printf("%d ", *--p);
    printf("%d\n", *++p);
    p += 2;
    printf("%d ", *p);
    p -= 3;
    printf("%d %d\n", *p, p[1]);
    (p + 1)[1] = 22;
    *a = 9;
    printf("%d %d %d\n", a[2], a[0], *a);
    v = p;
    printf("%d %d\n", (char *) (v + 1) - (char *) p, (char *) (&a + 1) - (char *) &a);
    cp = &buf;
    printf("%d\n", cp == &buf[0]);
    cp = "text";
    printf("%c%c %d\n", cp[1], *(cp + 3), cp[4]);
    q = p = np;
    printf("%d %d\n", p == 0, q == 0);
    return 0;
}
