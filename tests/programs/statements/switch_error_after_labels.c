/* A run-time error in a case reached after labels were passed, and one after the rest of a
   switch body was passed: both reported at their own line and column. */
#include <stdio.h>

int step(int op, int d) {
    int r;
    r = 0;
    switch (op) {
    case 0:
        r = 1;
        break;
    case 1:
        r = 2;

        break;
    case 2:
        r = 100 / d;
        break;
    }
    r = r + 1000 / (d + op);
    return r;
}

int main() {
    printf("%d\n", step(0, 1));
    printf("%d\n", step(1, 5));
    printf("%d\n", step(1, -1));
    return 0;
}
