// With a large interpreter stack, recursion goes as deep as that stack allows, far deeper than
// the process's own host stack would carry it.
#include <stdio.h>
int depth(int n) {
    if (n == 0)
        return 0;
    return depth(n - 1) + 1;
}
int main() {
    printf("%d\n", depth(50000));
    return 0;
}
