// Indexes that are a name plus or minus a literal, in line: inside the array they are read, one
// past its end the general reader reports.
#include <stdio.h>

struct rec {
    int x;
};

struct rec rs[3];

int main() {
    int i;
    for (i = 0; i < 3; i++)
        rs[i].x = i + 1;
    i = 1;
    printf("%d %d\n", rs[i - 1].x, rs[i + 1].x);
    i = 2;
    printf("%d\n", rs[i - 2].x + rs[i + 1].x);
    printf("not reached\n");
    return 0;
}
