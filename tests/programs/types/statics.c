/* A static local keeps one storage for the whole run, initialised on the first visit only; each
   function has its own, a declaration met again (a loop) keeps it, and many calls are cheap. */
#include <stdio.h>

int counter() {
    static int n = 5;
    n++;
    return n;
}

int other() {
    static int n = 50;
    return n++;
}

int looped() {
    int i;
    int sum;
    sum = 0;
    for (i = 0; i < 3; i++) {
        static int seen = 0;
        seen++;
        sum += seen;
    }
    return sum;
}

int depth(int n) {
    static int calls = 0;
    calls++;
    if (n > 0)
        depth(n - 1);
    return calls;
}

static int file_level = 9;

int main() {
    int i;
    int a = counter();
    int b = counter();
    printf("%d %d %d %d\n", a, b, other(), other());
    printf("%d %d\n", looped(), looped());
    for (i = 0; i < 20000; i++)
        counter();
    printf("%d %d %d\n", counter(), file_level, depth(3));
    return 0;
}
