/* Structs far larger than any small copy buffer are copied whole, by assignment and by value. */
#include <stdio.h>

struct block { int values[300]; char tag; };

int sum(struct block b) {
    int i;
    int total;
    total = 0;
    b.values[0] = 1000000;
    for (i = 0; i < 300; i++)
        total += b.values[i];
    return total + b.tag;
}

int main() {
    struct block first;
    struct block second;
    int i;
    for (i = 0; i < 300; i++)
        first.values[i] = i;
    first.tag = 'x';
    second = first;
    first.values[299] = 0;
    printf("%d %d %d\n", sizeof(struct block), second.values[299], second.tag);
    printf("%d %d\n", sum(second), second.values[0]);
    return 0;
}
