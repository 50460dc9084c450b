/* The case search and the rest of a switch body in function bodies: every label of a switch
   reached in turn, with loops, nested blocks, else-parts, declarations, conditional sections
   and nested switches between the labels, and a value that matches none. */
#include <stdio.h>
#define SIX 6
#define SEVEN (SIX + 1)
enum { ZERO, ONE, TWO, THREE };

int trace;
int note(int n) {
    trace = trace * 10 + n;
    return n;
}

int pick(int x) {
    int r, i;
    r = 0;
    switch (x) {
    case ZERO: r = 1;
    case ONE:
        r += 10;
        break;
    case TWO:
        if (r)
            r = 99;
        else
            r = 20;
        break;
    case THREE:
        for (i = 0; i < 4; i++)
            r += i;
        break;
    case 4: {
        r = 40;
        if (x == 4) {
            r++;
        }
    }
        break;
    case 5:
        r = 50;
        int k;
        k = 2;
        r += k;
        break;
    case SIX:
        switch (r) {
        case 0: r = 60; break;
        default: r = 66;
        }
        break;
    case SEVEN:
        while (r < 70)
            r += 35;
        break;
#if 0
    case 8: r = 888; break;
#else
    case 8: r = 80; break;
#endif
    case 9:
        if (x == 0) {
            r = 999;
        } else {
        case 10:
            r = r + 100;
        }
        break;
    case 11:
        do {
            r += 11;
        } while (r < 30);
    case 12:
        r = r * 2;
        break;
    default:
        r = -1;
    }
    return r;
}

/* A return inside a switch, then a second switch with fall-through. */
int counted(int x) {
    trace = 0;
    switch (x) {
    case 1: return 10;
    case 2: return 20;
    }
    switch (x) {
    case 1: note(1);
    case 2: note(2); break;
    case 3: note(3); break;
    }
    return trace;
}

int main() {
    int i, sum;
    for (i = 0; i <= 13; i++)
        printf("pick(%d) = %d\n", i, pick(i));
    for (i = 1; i <= 4; i++)
        printf("counted(%d) = %d\n", i, counted(i));
    sum = 0;
    for (i = 0; i < 1000; i++)
        sum = sum + pick(i % 15);
    printf("sum = %d\n", sum);
    return 0;
}
