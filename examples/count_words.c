// Reading standard input: counts the lines, words and characters it is given.
// Run: tarvo examples/count_words.c < examples/count_words.c
#include <stdio.h>

int main() {
    int ch;
    int lines = 0;
    int words = 0;
    int characters = 0;
    int inWord = 0;
    while ((ch = getchar()) != EOF) {
        characters++;
        if (ch == '\n')
            lines++;
        if (ch == ' ' || ch == '\t' || ch == '\n') {
            inWord = 0;
        } else if (!inWord) {
            inWord = 1;
            words++;
        }
    }
    printf("%d lines, %d words, %d characters\n", lines, words, characters);
    return 0;
}
