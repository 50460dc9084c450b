// The floating class, and numbers of either class given to the other.
#include <stdio.h>

int main() {
    float half = 0.5;
    printf("[%f|%e|%g|%E|%G|%.2f|%a]\n", 3.14159, 31415.9, 0.0001, 2.5, 1.0e-10, 2.4375, 1.0);
    printf("[%5.2f|%-4d|]\n", 3.14159, 7);
    printf("[%-9.3f|%+08.2f|%.0f]\n", 2.5, -1.5, 2.5);
    printf("[%d|%f|%f|%i]\n", 2.9, 3, half, -2.9);
    printf("[%Lf|%lf|%*.*f]\n", 1.5, 2.5, 8, 3, 1.0);
    printf("[%f|%e]\n", "text", &half);
    return 0;
}
