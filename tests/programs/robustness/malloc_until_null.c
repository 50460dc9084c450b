// Under an address-space limit the program takes blocks of every size until the host has none:
// each malloc then gives NULL, and the interpreter, which records every block it hands out,
// goes on.
#include <stdio.h>
#include <stdlib.h>
int main() {
    int size = 1 << 20;
    while (size > 0) {
        while (malloc(size) != NULL)
            ;
        size = size / 2;
    }
    printf("every size gave NULL\n");
    return 0;
}
