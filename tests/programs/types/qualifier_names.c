/* "const" and "volatile" are no reserved words: a program that uses them as ordinary names,
   for variables, parameters, locals and members, keeps working. */
#include <stdio.h>

int const = 3;
int volatile;
struct pair { int const; int volatile; };
struct pair Pair;

int twice(int const) { return const * 2; }
int add(int volatile, int x) { return volatile + x; }
int local() {
    int const = 1;
    const += 2;
    return const;
}

int main() {
    volatile = 5;
    const++;
    printf("%d %d\n", const, volatile);
    printf("%d %d %d\n", twice(4), add(1, 2), local());
    Pair.const = 10;
    Pair.volatile = 11;
    printf("%d %d\n", Pair.const, Pair.volatile);
    int *p = &const;
    *p = const + volatile;
    if (const > 0)
        const = -const;
    printf("%d %d\n", const, (const) * 2);
    return 0;
}
