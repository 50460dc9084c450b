// fgets fills a buffer of the size it is told, and is refused when told a size too large.
#include <stdio.h>

int main() {
    char line[8];
    fgets(line, 8, stdin);
    printf("[%s]\n", line);
    fgets(line, 9, stdin);
    return 0;
}
