/* Statements skipped inside function bodies (a then-part, an else-part, the last pass of a
   loop): blocks and simple statements over several lines, typedef names' declarations (which
   evaluate their array counts, at the definition and at the call), an empty statement, a label
   (a statement of its own: the one after it still runs). The lines they span are still
   counted: the error below reports its own. */
#include <stdio.h>
typedef int number;
int calls;
int size() { calls++; return 2; }
int f(int x) {
    int y;
    y = 0;
    if (x)
        y = 1 +
            2;
    if (x) {
        y = 3;

        y = 4;
    } else
        y = y + 7;
    while (x)
        y = y +
            1;
    for (; x;)
        return
            5;
    if (x)
        number z;
    if (x)
        number *p[size()];
    if (x) ; else if (!x) y = y * 2;
    if (x)
        here: y = y + 1;
    if (x) there:
        y = y + 1;
    if (!x) y++; else { y--;
    }
    printf("%d %d\n", y, calls);
    return 100 / (y - 17);
}
int main() {
    printf("%d\n", f(0));
    return 0;
}
