// sscanf "%s" without a width into a small array: a word that fits is stored, a longer one is
// refused.
// (The array is a whole number of stack granules, so its end is where the owned bytes end.)
#include <stdio.h>

int main() {
    char word[8];
    int count = sscanf("abcdefg", "%s", word);
    printf("%d [%s]\n", count, word);
    sscanf("abcdefgh", "%s", word);
    return 0;
}
