// sizeof of a type name in every place an expression is read: alone, in arithmetic, as an
// argument, in a condition, on the right of a decided "&&" (read but not counted).
#include <stdio.h>
#include <stdlib.h>
struct node { int key; char tag; struct node *next; };
union mix { char c; long l; };
int twice(int n) { return n * 2; }
int main() {
    int n;
    struct node *p;
    n = sizeof(char) + sizeof(short) * 10 + sizeof(int) * 100 + sizeof(long) * 1000;
    printf("%d\n", n);
    printf("%d %d %d\n", sizeof(struct node), sizeof(struct node *), sizeof(union mix));
    printf("%d %d\n", twice(sizeof(unsigned char)), sizeof(unsigned int) - sizeof(char *));
    if (sizeof(struct node) > 8 && sizeof(int) == 4)
        printf("big\n");
    n = 0 && sizeof(struct node);
    printf("%d\n", n);
    p = malloc(sizeof(struct node));
    p->key = sizeof(struct node) % 7;
    printf("%d\n", p->key);
    free(p);
    return 0;
}
