// A correct program may end with blocks from malloc, calloc, realloc and strdup still live: the
// interpreter gives them back at shut-down, so no leak is reported.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int main() {
    char *text = strdup("kept");
    int *numbers = calloc(10, sizeof(int));
    char *grown = realloc(malloc(4), 4000);
    grown[3999] = 'x';
    printf("%s %d %c\n", text, numbers[9], grown[3999]);
    return 0;
}
