// A member through a pointer to freed memory as a condition: the general reader reports it.
#include <stdio.h>
#include <stdlib.h>

struct rec {
    int x;
    int y;
};

int main() {
    struct rec *p;
    p = malloc(sizeof(struct rec));
    p->y = 3;
    if (p->y > 2)
        printf("%d\n", p->y);
    free(p);
    if (p->y > 2)
        printf("freed\n");
    printf("not reached\n");
    return 0;
}
