// A division by the zero a call returns, in a function's result, is reported at its operator
// once both calls have run.
#include <stdio.h>

int say(int n) { printf("said %d\n", n); return n; }

int ratio(int n) {
    return say(n) /
           say(0);
}

int main() { return ratio(4); }
