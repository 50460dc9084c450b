// A remainder by zero between a call and one more operand, in an argument, is reported at its
// operator once the call has run.
#include <stdio.h>

int zero;

int twice(int n) {
    printf("twice %d\n", n);
    return 2 * n;
}

int show(int n) { return n; }

int main() {
    show(twice(3) % zero);
    return 0;
}
