// A store through a pointer into a freed block is an invalid memory access, as a load is.
#include <stdio.h>
#include <stdlib.h>

int main() {
    char *h;
    char *p;
    h = malloc(4);
    p = h;
    *p = 'x';
    p++;
    *p = *h;
    printf("%c%c\n", h[0], h[1]);
    free(h);
    *p = 'y';
    printf("not reached\n");
    return 0;
}
