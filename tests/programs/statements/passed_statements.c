/* Statements passed without effect inside function bodies: the rest of a block after break,
   continue, return and goto, skipped blocks, and a case search over simple statements, with
   labels in else-parts, loops, nested blocks and conditional sections on the way. */
#include <stdio.h>
int g;
int f(int x) {
    int r, i;
    r = 0;
    switch (x) {
    case 0: r = 10;
    case 1: r += 1; break;
    case 2: if (x) { r = 20; } else { case 3: r = 30; } break;
    case 4: for (i = 0; i < 3; i++) { r += i; if (i == 1) break; } break;
    case 5: { int k; k = 5; r = k; } break;
    case 6: while (1) { r++; if (r > 3) break; } r += 100;
    default: r += 1000;
    case 7: r = r * 2; break;
    }
    return r;
}
int h(int n) {
    int i, s;
    s = 0;
    for (i = 0; i < n; i++) {
        if (i % 3 == 0) { continue; s = 99; }
        if (i == 7) { return s; s = 1; }
        s += i;
    }
    {
        s = s + 1;
    }
    return s;
}
int k(int n) {
    if (n > 2) { goto done; n = 100; }
    n = n * 10;
done:
    return n;
}
int sections(int x) {
    if (x) {
        return 1;
    } else {
#if 1
        x = 2;
#endif
    }
    switch (x) { case 9: x = 1;
#ifdef FOO
    case 2: x = 3;
#endif
    default: x = 4; }
    return x;
}
int main() {
    int i;
    for (i = 0; i < 10; i++) printf("%d ", f(i));
    printf("\n%d %d %d %d\n", h(5), h(20), k(1), k(5));
    printf("%d %d\n", sections(1), sections(0));
    return 0;
}
