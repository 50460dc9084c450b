// strlen of a char array that holds no NUL: the text would run on past the array.
#include <stdio.h>
#include <string.h>

int main() {
    char letters[8];
    int i;
    for (i = 0; i < 8; i++)
        letters[i] = 'x';
    printf("%d\n", strlen(letters));
    return 0;
}
