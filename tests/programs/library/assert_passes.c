/* assert with values that hold: its argument is evaluated once, any value but 0 holds, and an
   assert in code that does not run does nothing. */
#include <stdio.h>
#include <assert.h>
#include <limits.h>

int calls;
int counted(int value) {
    calls++;
    return value;
}

int main() {
    char letter = 'a';
    char *text = "text";
    assert(counted(1));
    assert(counted(-7));
    assert(INT_MIN);
    assert(UINT_MAX);
    assert(letter);
    assert(text != NULL);
    if (calls > 5)
        assert(0);
    printf("evaluated %d times, all held\n", calls);
    return 0;
}
