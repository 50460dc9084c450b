// Members through pointers in chains split over lines: read on, their lines counted, and through
// a null pointer reported by the general reader.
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
    k = p
        ->next
        ->
        x + 1;
    printf("%d\n", k);
    k = k + p->next->next
                ->x;
    printf("not reached\n");
    return 0;
}
