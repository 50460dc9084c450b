// A report ends the run with a block from malloc still live: it is given back too.
#include <stdlib.h>
int main() {
    int *numbers = malloc(4 * sizeof(int));
    numbers[4] = 1;
    return 0;
}
