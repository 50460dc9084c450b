// modf stores its whole part through the program's pointer: one past a one-element array is
// refused before anything is stored.
#include <stdio.h>
#include <math.h>

int main() {
    double d[1];
    double *p = d;
    double fraction = modf(2.5, p);
    printf("modf(2.5): %g and %g\n", fraction, d[0]);
    modf(2.5, p + 1);
    printf("not reached\n");
    return 0;
}
