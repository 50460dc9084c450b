// A member through a null pointer in a chain split over lines: the general reader reports it.
#include <stdio.h>

struct rec {
    int x;
    struct rec *next;
};

struct rec rs[2];

int main() {
    struct rec *p;
    int k;
    rs[0].next = &rs[1];
    rs[1].x = 4;
    p = &rs[0];
    k = p->next->x + 1;
    printf("%d\n", k);
    k = k + p->next->next
                ->x;
    printf("not reached\n");
    return 0;
}
