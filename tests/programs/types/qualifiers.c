/* "const" and "volatile" passed over wherever a type qualifier may stand: before and after the
   type specifier, among storage words, after a '*', in struct members, typedefs, prototypes,
   parameters, casts and sizeof, at file level and in function bodies (read first without
   running). Writes through a const object are not checked. */
#include <stdio.h>
#include <string.h>

const int Limit = 3;
int const Answer = 42;
static const char *const Names[3] = {"zero", "one", "two"};
const static volatile int Flags = 6;
volatile unsigned Ticks;
struct entry { const char *name; int const value; char *volatile next; };
struct entry Entry;
typedef const char *text;

int measure(const char *);
int measure(const char *const s) { return strlen(s); }
int sum(const int *values, volatile const int count) {
    int total = 0, i;
    for (i = 0; i < count; i++)
        total += values[i];
    return total;
}

int body() {
    static const int base = 100;
    typedef volatile int counter;
    const counter start = 5;
    int i, cells[3] = {0, 0, 0};
    for (i = 0; i < 3; i++) {
        const int square = i * i;
        int *const cell = &cells[i];
        *cell = square;
    }
    if (0) {
        const char *never = "never";
        printf("%s\n", never);
    }
    return base + start + cells[2];
}

int main(int argc, const char **argv) {
    int data[3] = {1, 2, 3};
    char buffer[8];
    char *const fixed = buffer;
    const char *volatile moving = "moving";
    unsigned const int small = 5;
    text word = "typedef";
    strcpy(fixed, "fixed");
    printf("%d %d %d %s %s\n", Limit, Answer, Flags, Names[0], Names[2]);
    printf("%s %s %u %s\n", fixed, moving, small, word);
    printf("%d %d %d\n", measure("four"), sum(data, 3), body());
    printf("sizeof: %d %d %d %d\n", sizeof(const int), sizeof(volatile short),
           sizeof(char *const) == sizeof(char *), sizeof(const char *) == sizeof(char *));
    printf("casts: %d %d %s\n", (const int)37, (volatile char)300, (const char *)buffer);
    Entry.name = "entry";
    Ticks++;
    printf("%s %u\n", Entry.name, Ticks);
    const int unchecked = 1;
    unchecked = 2;
    printf("unchecked: %d\n", unchecked);
    return 0;
}
