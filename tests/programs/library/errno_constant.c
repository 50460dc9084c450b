/* The error constants cannot be assigned. */
#include <errno.h>

int main() {
    EDOM = 3;
    return 0;
}
