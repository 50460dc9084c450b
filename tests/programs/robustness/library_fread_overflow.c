// fread of more blocks than the buffer holds is refused before anything is read.
#include <stdio.h>

int main() {
    char block[8];
    int got = fread(block, 2, 4, stdin);
    printf("%d [%.8s]\n", got, block);
    fread(block, 3, 3, stdin);
    return 0;
}
