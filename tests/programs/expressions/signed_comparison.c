// Integer operands are read as signed 32-bit numbers whatever their kind: an unsigned int
// holding 4294967295 is less than 1, and it shifts right arithmetically.
#include <stdio.h>

unsigned int u;

int main() {
    u = 4294967295;
    printf("%d %d %d\n", u > 1, u < 1, u >> 28);
    return 0;
}
