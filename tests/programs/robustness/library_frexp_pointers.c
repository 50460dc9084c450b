// frexp stores a whole int through the program's pointer: an object of three bytes is refused.
#include <stdio.h>
#include <math.h>

char small[3];
int exponent;

int main() {
    double mantissa = frexp(8.0, &exponent);
    printf("frexp(8.0): %g and %d\n", mantissa, exponent);
    char *bytes = small;
    frexp(8.0, (int *)bytes);
    printf("not reached\n");
    return 0;
}
