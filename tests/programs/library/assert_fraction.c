/* assert on a double: a fraction holds (it is not truncated to 0), 0.0 does not. */
#include <stdio.h>
#include <assert.h>

int main() {
    double half = 0.5;
    assert(half);
    assert(-0.25);
    printf("fractions held\n");
    assert(half - 0.5);
    return 0;
}
