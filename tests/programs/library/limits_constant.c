/* The limits are constants: assigning one is refused. */
#include <limits.h>

int main() {
    INT_MAX = 3;
    return 0;
}
