/* Enum constants are read-only ints counted from 0 or from the last given value; every enum
   type is int. */
#include <stdio.h>

enum colour { RED, GREEN = 5, BLUE, LAST = BLUE * 2 };
enum { SOLO = -3, NEXT };

int main() {
    enum colour c;
    enum colour *p;
    c = BLUE;
    p = &c;
    printf("%d %d %d %d %d %d\n", RED, GREEN, BLUE, LAST, SOLO, NEXT);
    printf("%d %d %d\n", *p, sizeof(c), sizeof(enum colour));
    return 0;
}
