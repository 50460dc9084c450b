/* Array counts are evaluated even where the declaration itself does not run. */
#include <stdio.h>

int calls = 0;

int length() {
    calls++;
    return 4;
}

if (0) {
    int unused[length()];
}

int main() {
    printf("%d\n", calls);
    return 0;
}
