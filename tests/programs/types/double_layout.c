/* double is 8 bytes with an alignment of 4. */
#include <stdio.h>

struct mixed { char c; double d; };
struct pair { double d; char c; };

int main() {
    struct mixed m;
    printf("%d %d %d %d\n", sizeof(double), sizeof(struct mixed), sizeof(struct pair),
           (char *)&m.d - (char *)&m);
    return 0;
}
