/* A width tarvo cannot hold is left undefined by stdint.h: using int64_t is the undefined-name
   report, not a 32-bit stand-in. */
#include <stdio.h>
#include <stdint.h>

int main() {
    uint8_t fits = 1;
    int64_t wide = 1;
    printf("not reached %d\n", fits);
    return 0;
}
