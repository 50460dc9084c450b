// sprintf into an array too small for what it formats: output that fits exactly is stored,
// output one byte longer is refused before the host writes past the array (its size is a whole
// number of stack granules, so the array's end is where the owned bytes end).
#include <stdio.h>

int main() {
    char small[8];
    sprintf(small, "%d", 1234567);
    printf("[%s]\n", small);
    sprintf(small, "%s-%d", "abc", 1234);
    return 0;
}
