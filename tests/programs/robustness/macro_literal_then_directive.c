#include <stdio.h>
/* Found by fuzzing: a macro body of one literal followed by a conditional directive. */
#define LIMIT 10#ifdef LIMIT
int limit = LIMIT;
int main() {
    printf("%d\n", limit);
    return 0;
}
