// The simplest expressions, read straight from the tokens: chains of int names, literals, literal
// macros and elements, assignments and steps of names and elements; each printed, so the values
// (narrowing, unsigned char reads, precedence, values of assignments) are those of the general
// reader.
#include <stdio.h>
#define SIZE 6
#define STEP 300

char flags[SIZE];
int table[SIZE];
int order[3];

int id(int n) { return n; }

int main() {
    int i, j, k;
    char c;
    i = 2; j = 7;
    k = i + j * 3 - 8 / i % 3;
    printf("%d %d %d\n", k, i < j == 1, j - i - 1);
    k = i << 3 | j & 5 ^ 1;
    printf("%d %d\n", k, i && j || 0);
    k = SIZE * 2 + STEP;
    printf("%d %d\n", k, id(SIZE));
    c = STEP;          // narrowed; the assignment gives the value before narrowing
    printf("%d %d\n", c, id(c = 513));
    c += 250;
    printf("%d\n", c);
    for (i = 0; i < SIZE; i++)
        table[i] = i * i;
    flags[SIZE - 1] = 255;
    flags[0] = 300;
    table[2] += 10;
    table[3]--;
    ++table[4];
    order[0] = 2; order[1] = 0; order[2] = 5;
    printf("%d %d %d %d %d\n", flags[SIZE - 1], flags[0], table[2], table[3], table[4]);
    printf("%d %d\n", table[order[0]] + table[order[2]], table[table[1]]);
    k = table[1] + table[2] * flags[5]
        - j;
    printf("%d\n", k);
    printf("%d %d\n", id(flags[5]), id(table[order[2]]));
    j = 0;
    while (j < SIZE && table[j] < 20)
        j++;
    printf("%d\n", j);
    return 0;
}
