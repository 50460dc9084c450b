/* A return as a for's increment: the statement there has no ';' of its own. */
#include <stdio.h>
int f(int n) {
    int i;
    for (i = 0; i < n; return i * 10)
        i++;
    return -1;
}
char c(int n) {
    int i;
    for (i = 0; i < n; return 300 + i)
        i += 2;
    return 0;
}
int main() {
    printf("%d %d %d\n", f(0), f(3), c(5));
    return 0;
}
