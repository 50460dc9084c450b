// A name that is not defined, after a call has been made, is reported where it stands: the
// call's effect (the line printed) comes first.
#include <stdio.h>

int say(int n) { printf("said %d\n", n); return n; }

int main() {
    int k;
    k = say(1) * 3 + missing;
    return k;
}
