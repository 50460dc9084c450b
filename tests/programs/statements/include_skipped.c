/* #include acts in every mode: a source file included inside if (0) { ... } still runs. */
#include <stdio.h>
int included;
if (0) {
    #include "parts/sets_included.c"
}
int main() {
    printf("included = %d\n", included);
    return 0;
}
