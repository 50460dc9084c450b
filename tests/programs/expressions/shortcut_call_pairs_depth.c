// A recursion through the second call of a chain runs out of interpreter stack at the depth the
// general reader reaches: the first call's result and the operator are held below each call.
#include <stdio.h>

int one(int n) { return 1; }

int down(int n) {
    printf("%d ", n);
    return one(n) + down(n + 1);
}

int main() { return down(0); }
