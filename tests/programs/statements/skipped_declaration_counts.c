#include <stdio.h>
/* A declaration in a part that is not run still evaluates its array count: when the function
   is defined (its body is read without running) and on every call that passes the else part. */
int calls;
int size() { calls++; return 2; }
void g(int n) {
    if (n) {
        printf("taken\n");
    } else {
        int a[size()];
        a[0] = 1;
    }
}
int main() {
    g(1);
    g(1);
    printf("%d\n", calls);
    return 0;
}
