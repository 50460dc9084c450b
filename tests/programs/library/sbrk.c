/* sbrk: the break can be read and is never moved down under the interpreter; a decrease is
   refused as -1 with ENOMEM, and the heap works on afterwards. */
#include <stdio.h>
#include <stdlib.h>
#include <errno.h>
#include <unistd.h>

int main() {
    char *before = sbrk(0);
    char *refused;
    char *block;

    errno = 0;
    refused = sbrk(-4096);
    printf("sbrk(-4096): %d, ENOMEM %d\n", (int)refused == -1, errno == ENOMEM);
    printf("break unchanged: %d\n", sbrk(0) == before);
    block = malloc(100000);
    block[99999] = 'z';
    printf("malloc after: %c\n", block[99999]);
    free(block);
    return 0;
}
