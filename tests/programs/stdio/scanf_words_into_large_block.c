// Unbounded "%s" conversions into a very large block: the host's buffers grow only with the
// words read, not with the block. A skipped "%*s" reads its whole word whatever the width of
// the conversion after it.
#include <stdio.h>
#include <stdlib.h>
int main() {
    char *block = malloc(1 << 30);
    if (block == NULL) {
        printf("no block\n");
        return 0;
    }
    int n = sscanf("one two three four five six seven eight nine ten", "%s %s %s %s %s %s %s %s %s %s",
                   block, block + 100, block + 200, block + 300, block + 400, block + 500, block + 600,
                   block + 700, block + 800, block + 900);
    printf("%d %s %s %s\n", n, block, block + 500, block + 900);
    char small[4];
    n = sscanf("abcdefghij xyz", "%*s %s", small);
    printf("%d %s\n", n, small);
    free(block);
    return 0;
}
