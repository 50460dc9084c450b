// A char array ends inside a host word: a store past its end is refused even there.
#include <stdio.h>
int main() {
    char a[10];
    a[9] = 'x';
    printf("%c\n", a[9]);
    a[15] = 1;
    return 0;
}
