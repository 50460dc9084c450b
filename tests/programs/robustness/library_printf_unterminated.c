// printf("%s") of a heap block without a NUL: a precision keeps the read inside the block,
// the plain conversion would read past it and is refused.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main() {
    char *text = malloc(4);
    memset(text, 'a', 4);
    printf("[%.4s]\n", text);
    printf("%s\n", text);
    return 0;
}
