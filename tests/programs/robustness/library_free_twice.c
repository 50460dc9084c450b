// free takes only live blocks from malloc: a second free of the same block is refused, as is
// freeing a local array (free(NULL) does nothing).
#include <stdio.h>
#include <stdlib.h>

int main() {
    int *block = malloc(16);
    free(NULL);
    free(block);
    printf("freed once\n");
    free(block);
    return 0;
}
