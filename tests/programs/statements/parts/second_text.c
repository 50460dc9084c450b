/*
 * Raises fromFirst from 1 to 2, then jumps to a missing label.
 */
#include <stdio.h>
fromFirst = addOne(fromFirst);
goto nowhere;
fromFirst = 100;
int later = 3;
int main() {
    printf("fromFirst = %d, later = %d\n", fromFirst, later);
    return 0;
}
