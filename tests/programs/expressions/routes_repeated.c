// Statements read again and again at the same place, where the fast readers' own forms decline
// (a call after a simple start, a pointer's element, a conditional, a cast, a string): every pass
// gives what the first gave for its values, whichever reader reads it.
#include <stdio.h>
#include <stdlib.h>

int a[4] = {1, 2, 3, 4};
int twice(int n) { return 2 * n; }

int main() {
    int *p = malloc(4 * sizeof(int));
    int i, s = 0, t = 0, u = 0, v = 0;
    char c = 0;
    char *w = "abcd";
    for (i = 0; i < 4; i++)
        p[i] = 10 * i;
    for (i = 0; i < 6; i++) {
        s = a[i % 4] + twice(i);
        t = t + p[i % 4];
        u = i > 2 ? u + i : u - 1;
        c = (char) (i * 100);
        v = v + w[i % 4];
        printf("%d %d %d %d %d\n", s, t, u, c, v);
    }
    free(p);
    return 0;
}
