// tarvo -r FILE ARG...: main() gets the file as argv[0] and every argument after it, a lone "-"
// and "-s" included, as they stand.
#include <stdio.h>
int main(int argc, char **argv) {
    int i;
    for (i = 0; i < argc; i++)
        printf("argv[%d] = \"%s\"\n", i, argv[i]);
    return argc;
}
