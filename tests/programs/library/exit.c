/* exit() from a nested call: the status is exit's argument, output written before it is kept,
   nothing after it runs and there is no error report. */
#include <stdio.h>
#include <stdlib.h>

void leave(int depth) {
    if (depth == 0) {
        printf("leaving\n");
        exit(3);
    }
    leave(depth - 1);
    printf("not reached after the nested exit\n");
}

int main() {
    printf("before\n");
    leave(4);
    printf("not reached in main\n");
    return 0;
}
