/* An assert whose argument is 0 ends the run at the call with "assertion failed", status 1;
   what comes before it has run and nothing after it runs. */
#include <stdio.h>
#include <assert.h>

int main() {
    int count = 3;
    printf("before\n");
    assert(count == 3);
    assert(count - 3);
    printf("not reached\n");
    return 0;
}
