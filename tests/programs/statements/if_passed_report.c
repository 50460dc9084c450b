/* An if whose statement does not run is passed in one jump: the line and column after it. */
#include <stdio.h>
int f(int x) {
    int y;
    y = 0;
    if (x)
        y = 1;


    return 10 / y;
}
int main() {
    printf("%d\n", f(1));
    printf("%d\n", f(0));
    return 0;
}
