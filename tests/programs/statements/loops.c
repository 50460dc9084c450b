/* while, do and for: passes, break and continue, empty bodies and the declaration as a
   for initialisation. */
#include <stdio.h>

int main() {
    int i;
    int n = 0;
    for (i = 0; i < 3; i++)
        ;
    printf("empty for body: i = %d\n", i);
    for (;;) {
        n++;
        break;
    }
    printf("for (;;) with break: n = %d\n", n);
    for (int k = 0; k < 2; k++)
        n = n + 10;
    printf("declared in for: k = %d, n = %d\n", k, n);

    i = 0;
    while (i < 10) {
        i++;
        if (i % 2)
            continue;
        if (i > 6)
            break;
        printf("while: %d\n", i);
    }
    printf("while ended at %d\n", i);

    i = 0;
    do {
        i++;
        if (i == 2)
            continue;
        printf("do: %d\n", i);
    } while (i < 4);
    do printf("do runs once\n"); while (0);

    int total = 0;
    for (i = 0; i < 4; i++) {
        int j;
        for (j = 0; j < 4; j++) {
            if (j == i)
                break;
            if (j == 1)
                continue;
            total = total + 10 * i + j;
        }
    }
    printf("nested loops: total = %d\n", total);

    /* a loop met while an outer break is pending must not swallow it */
    n = 0;
    while (1) {
        n++;
        break;
        for (;;) {
        }
        n = 100;
    }
    printf("break passes over a for: n = %d\n", n);
    n = 0;
    for (i = 0; i < 3; i++) {
        continue;
        do {
        } while (0);
        n++;
    }
    printf("continue passes over a do: n = %d\n", n);
    return 0;
}
