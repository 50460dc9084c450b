/* Two scope levels: the running call's locals, then the globals. There is no block scope, a
   declaration executed again keeps its variable, and a local hides a global of the same name. */
#include <stdio.h>

int shared = 100;

int hide() {
    int shared;
    shared = 1;
    return shared;
}

int blocks() {
    int total;
    int round;
    total = 0;
    for (round = 0; round < 3; round++) {
        int step = round * 10;
        total += step;
    }
    if (total > 0) {
        int inner;
        inner = 7;
    }
    return total + inner + step;
}

int main() {
    printf("%d %d\n", hide(), shared);
    printf("%d\n", blocks());
    return 0;
}
