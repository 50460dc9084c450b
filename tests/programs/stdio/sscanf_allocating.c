/* sscanf's "m" conversions: the host's blocks become the program's malloc blocks, which it can
   index, write and free (once); a conversion that fails leaves its pointer alone. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main() {
    char *word;
    char *set;
    char *untouched = NULL;
    int count = sscanf("hello xyz", "%ms %m[xyz] %ms", &word, &set, &untouched);

    printf("count %d: [%s] length %d, [%s], untouched %d\n", count, word, strlen(word), set, untouched == NULL);
    printf("indexed: %c%c, terminator %d\n", set[0], set[2], set[3] == 0);
    word[0] = 'j';
    printf("written: %s\n", word);
    free(set);
    free(word);
    free(word);
    printf("not reached\n");
    return 0;
}
