#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main() {
    char *p = malloc(32);
    strcpy(p, "alpha,beta");
    strcat(p, ",gamma");
    char copy[32];
    memcpy(copy, p, strlen(p) + 1);
    memmove(copy + 1, copy, 5);
    for (char *word = strtok(copy, ","); word != NULL; word = strtok(NULL, ","))
        printf("%s %d\n", word, (int)strlen(word));
    char *q = realloc(p, 64);
    strncat(q, "delta", 3);
    printf("%s %d %d\n", q, strcmp(q, "alpha"), memcmp(q, copy, 4));
    char *d = strdup(strchr(q, ','));
    free(q);
    free(d);
    int *numbers = calloc(4, sizeof(int));
    numbers[3] = atoi("42") + abs(-1);
    free(numbers);
    return 0;
}
