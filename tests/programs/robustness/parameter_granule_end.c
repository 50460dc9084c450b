// An int parameter owns its 4 bytes only: the next int through its address is refused.
#include <stdio.h>
int second(int a) {
    int *p = &a;
    printf("%d\n", p[0]);
    return p[1];
}
int main() {
    return second(7);
}
