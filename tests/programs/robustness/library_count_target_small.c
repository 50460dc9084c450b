// "%n" of printf stores an int: a target with fewer owned bytes is refused.
#include <stdio.h>
#include <stdlib.h>

int main() {
    int *tiny = malloc(2);
    printf("%nab\n", tiny);
    return 0;
}
