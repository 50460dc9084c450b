// gets into a buffer smaller than the line: a short line is stored, the long one refused.
#include <stdio.h>

int main() {
    char line[8];
    gets(line);
    printf("[%s]\n", line);
    gets(line);
    return 0;
}
