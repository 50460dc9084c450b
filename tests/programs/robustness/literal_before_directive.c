#include <stdio.h>
/* Found by fuzzing: a literal followed by a conditional directive inside one expression. */
int n = 5
#ifdef n
#endif
    ;
int main() {
    printf("%d\n", n);
    return 0;
}
