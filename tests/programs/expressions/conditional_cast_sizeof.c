// The conditional evaluates both branch values and groups to the left; a void branch value
// yields the other one. Casts convert with pointer coercion; sizeof gives compact sizes and
// evaluates an expression operand.
#include <stdio.h>

struct pt { int x; int y; };
int calls;
int a[10];
char c;
int x;
char *cp;

int f() {
    calls++;
    return 1;
}

int g() {
    calls = calls + 10;
    return 2;
}

void nothing() {
    calls = calls + 100;
}

int main() {
    printf("%d %d %d\n", 1 ? 10 : 20, 0 ? 10 : 20, 1 ? 0 : 1 ? 2 : 3);
    printf("%d ", 1 ? f() : g());
    printf("%d\n", calls);
    printf("%d ", 1 ? nothing() : 5);
    printf("%d\n", calls);
    printf("%d %d %d\n", (char) 300, (char) (short) 65535, (int) (char *) 5);
    cp = (char *) 0;
    printf("%d\n", cp == 0);
    printf("%d %d %d %d\n", sizeof(int), sizeof (char), sizeof a, sizeof c);
    printf("%d %d\n", sizeof(struct pt), sizeof(char *));
    printf("%d ", sizeof x++);
    printf("%d\n", x);
    return 0;
}
