// "&&" and "||" decided by their left operand read their whole right operand without
// evaluating any of it (no call, no lookup, no member access, no division), until the deciding
// operator itself is applied; after it everything is evaluated again.
#include <stdio.h>

struct pt { int x; int y; };
struct pt *nowhere;
int calls;
int x;

int f() {
    calls++;
    return 1;
}

int main() {
    printf("%d %d %d\n", 0 && f(), 1 || f(), 0 && x + f());
    printf("%d %d\n", 0 && (f() + f()) * -f(), 1 || 1 / 0);
    printf("%d %d\n", nowhere != 0 && nowhere->x, nowhere == 0 || *nowhere);
    x = 0 && f();
    printf("calls %d\n", calls);
    printf("%d %d %d\n", 1 && f(), 0 || f(), (0 && f()) + f());
    printf("%d %d\n", 0 && f() || f(), 1 || f() && f());
    printf("calls %d\n", calls);
    if (0 && undefined_function(nowhere->y))
        printf("not reached\n");
    return 0;
}
