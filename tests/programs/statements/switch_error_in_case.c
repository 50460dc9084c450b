/* A run-time error in a case that the search reached label by label. */
#include <stdio.h>

int step(int op, int d) {
    int r;
    r = 0;
    switch (op) {
    case 0:
        r = 1;
        break;
    case 1: r = 2;
        break;
    case 2:
        r = 10; r = r / d;
        break;
    }
    return r;
}

int main() {
    printf("%d\n", step(1, 0));
    printf("%d\n", step(2, 0));
    return 0;
}
