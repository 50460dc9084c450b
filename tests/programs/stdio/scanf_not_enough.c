// A format that stores through more pointers than the call gives is refused before the host
// reads anything.
#include <stdio.h>

int main() {
    int a;
    printf("before\n");
    sscanf("1 2", "%d %*d %d", &a);
    printf("not reached\n");
    return 0;
}
