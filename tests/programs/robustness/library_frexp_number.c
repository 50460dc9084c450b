// A pointer made from a number owns nothing.
#include <stdio.h>
#include <math.h>

int main() {
    frexp(8.0, (int *)12345);
    printf("not reached\n");
    return 0;
}
