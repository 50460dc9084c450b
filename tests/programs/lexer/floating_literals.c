// Floating literals: fractions in the number's own base, the exponent forms, and decimal
// values that are the nearest double.
#include <stdio.h>

int main() {
    printf("%f %f %f\n", 1.5, 2.5e-1, 1.e-2);
    printf("%f %f %f\n", 0x1.8, 07.4, 0b1.1);
    printf("%f\n", 1.e+5);
    printf("%d\n", 0.3 == 3.0 / 10.0);
    printf("%f %f\n", 3000000000.0, 123456789.125);
    return 0;
}
