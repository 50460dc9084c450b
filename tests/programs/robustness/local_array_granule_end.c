// The last element of a local array may be stored; the one behind it, inside the same host
// word, may not.
#include <stdio.h>
int main() {
    int a[5];
    a[4] = 4;
    printf("%d\n", a[4]);
    a[5] = 1;
    return 0;
}
