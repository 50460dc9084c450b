// After the program overwrites the terminator of the text strtok works on, the next call finds
// no end inside the memory the text came from.
#include <stdio.h>
#include <string.h>

char text[8];

int main() {
    strcpy(text, "abc def");
    printf("%s\n", strtok(text, " "));
    memset(text, 'x', 8);
    strtok(NULL, " ");
    printf("not reached\n");
    return 0;
}
