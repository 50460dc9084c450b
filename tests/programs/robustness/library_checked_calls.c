// String functions on exactly fitting buffers, counts of 0, strtok's continuation and strncpy
// from a short source all pass the argument checks.
#include <stdio.h>
#include <string.h>

int main() {
    char exact[6];
    char joined[8];
    char words[16];
    char padded[6];
    strcpy(exact, "fits!");
    strcpy(joined, "ab");
    strcat(joined, "cdefg");
    strncat(joined, "zzz", 0);
    memset(exact, 'x', 0);
    strncpy(padded, "ab", 6);
    strcpy(words, "one two");
    char *first = strtok(words, " ");
    char *second = strtok(NULL, " ");
    printf("%s %s %s %s %s %d\n", exact, joined, first, second, padded, strncmp(exact, "fitter", 3));
    return 0;
}
