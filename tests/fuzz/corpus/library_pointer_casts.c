#include <stdlib.h>
#include <string.h>
#include <stdbool.h>

int main() {
    int *forged = (int *)12345;
    char *block = (char *)malloc(16);
    long address = (long)block;
    char *again = (char *)address;
    again[15] = 'x';
    memset((void *)(address + 4), 'y', 8);
    bool same = again == block;
    free((void *)address);
    int *late = (int *)(address + 16);
    *late = same;
    return *forged;
}
