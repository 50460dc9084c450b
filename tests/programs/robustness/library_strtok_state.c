// strtok keeps its place between calls and looks at the memory again each time: the tokens of a
// buffer, then a buffer freed while strtok still holds a place in it.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main() {
    char line[20];
    char *copy;
    char *token;

    strcpy(line, " one,two,, three ");
    for (token = strtok(line, " ,"); token != NULL; token = strtok(NULL, " ,"))
        printf("[%s]", token);
    printf(" then %d\n", strtok(NULL, " ,") == NULL);
    copy = malloc(12);
    strcpy(copy, "left right");
    printf("first of the copy: %s\n", strtok(copy, " "));
    free(copy);
    strtok(NULL, " ");
    printf("not reached\n");
    return 0;
}
