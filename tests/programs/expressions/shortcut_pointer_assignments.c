// Assignments to pointer variables as statements: an array's name, a pointer of the same type
// and "&" of an element, across line ends, into global and local arrays and an array of
// arrays; and a source of another target type, which the general reader reports.
#include <stdio.h>

char text[6];
int nums[4];
char grid[2][3];

int main() {
    char local[4];
    char *p;
    char *q;
    int *n;
    int i;
    text[0] = 'a'; text[1] = 'b'; text[2] = 'c'; text[3] = 0;
    local[0] = 'x'; local[1] = 'y'; local[2] = 0;
    nums[2] = 42;
    grid[1][0] = 'g';
    i = 1;
    p = text;
    q = p;
    printf("%c %c\n", *p, *q);
    p = &text[i + 1];
    q
        =
        &local[i];
    n = &nums[2];
    printf("%c %c %d\n", *p, *q, *n);
    p = local;
    q = &text[5];
    q--;
    printf("%c %d\n", *p, *q);
    p = &grid[1][0];
    printf("%c\n", *p);
    n = text;
    printf("not reached\n");
    return 0;
}
