// The interpreter's own settings behind read-only variables can be read through a pointer but
// not overwritten: here the gets limit.
#include <stdio.h>

int main() {
    int *limit = &GETS_MAX;
    printf("GETS_MAX through a pointer: %d\n", *limit);
    *limit = 2000000000;
    printf("not reached\n");
    return 0;
}
