/* The M_ constants cannot be assigned. */
#include <math.h>

int main() {
    M_PI = 3.0;
    return 0;
}
