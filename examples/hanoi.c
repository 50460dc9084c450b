// A recursive function: the moves that solve the towers of Hanoi, and how many there were.
// Run: tarvo examples/hanoi.c - 4      (the number of discs; 3 when none is given)
#include <stdio.h>
#include <stdlib.h>

int moves = 0;

void hanoi(int discs, char from, char to, char spare) {
    if (discs == 0)
        return;
    hanoi(discs - 1, from, spare, to);
    moves++;
    printf("move disc %d from %c to %c\n", discs, from, to);
    hanoi(discs - 1, spare, to, from);
}

int main(int argc, char **argv) {
    int discs = 3;
    if (argc > 1)
        discs = atoi(argv[1]);
    hanoi(discs, 'A', 'C', 'B');
    printf("%d moves\n", moves);
    return 0;
}
