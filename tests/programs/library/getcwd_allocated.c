/* getcwd with a null buffer: the path's block is one of the program's malloc blocks, so it can
   be indexed, freed once and not twice. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main() {
    char known[600];
    char *path = getcwd(NULL, 0);
    char *sized = getcwd(NULL, 600);
    int length = strlen(path);

    getcwd(known, 600);
    printf("same path: %d %d, ends with a NUL: %d\n", strcmp(path, known) == 0, strcmp(sized, known) == 0, path[length] == 0);
    sized[599] = 'x';
    path[0] = 'x';
    printf("written: %c\n", path[0]);
    free(sized);
    free(path);
    free(path);
    printf("not reached\n");
    return 0;
}
