// A block from malloc is owned memory until it is freed.
#include <stdlib.h>

int main() {
    int *p = malloc(4 * sizeof(int));
    p[3] = 1;
    free(p);
    return p[3];
}
