// sscanf "%d" stores an int: a destination with fewer owned bytes is refused before reading.
#include <stdio.h>
#include <stdlib.h>

int main() {
    int *tiny = malloc(2);
    sscanf("5", "%d", tiny);
    return 0;
}
