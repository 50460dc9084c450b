/* sscanf's "m" conversions: the host's blocks become the program's malloc blocks, which it can
   index, write and free (once); a conversion that fails leaves its pointer alone. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main() {
    char *word;
    char *letters;
    char *set;
    char *untouched = NULL;
    int count = sscanf("hello abc xyz", "%ms %3mc %m[xyz] %ms", &word, &letters, &set, &untouched);

    printf("count %d: [%s] length %d, [%s], untouched %d\n", count, word, strlen(word), set, untouched == NULL);
    printf("letters %c%c%c\n", letters[0], letters[1], letters[2]);
    word[0] = 'j';
    printf("written: %s\n", word);
    free(letters);
    free(set);
    free(word);
    free(word);
    printf("not reached\n");
    return 0;
}
