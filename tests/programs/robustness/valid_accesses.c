// Loads and stores through pointers and indexes that stay inside owned memory all work: local,
// global, static, parameter and heap storage, string literals read and their addresses taken,
// struct members through "->", main's arguments and host variables.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <errno.h>

struct pair {
    int first;
    int second[3];
};

int global[4];
struct pair pairs[2];

int sum(int *p, int n) {
    int total = 0;
    int i;
    for (i = 0; i < n; i++)
        total += p[i];
    return total;
}

int *counter() {
    static int count;
    count++;
    return &count;
}

int main(int argc, char **argv) {
    int local[3];
    int i;
    for (i = 0; i < 3; i++)
        local[i] = i + 1;
    int *p = local;
    *(p + 2) = 10;
    printf("local %d\n", sum(local, 3));
    for (i = 0; i < 4; i++)
        global[i] = i * i;
    printf("global %d\n", sum(global, 4));
    struct pair *q = &pairs[1];
    q->second[2] = 5;
    q->first = q->second[2] * 2;
    printf("pairs %d %d\n", pairs[1].first, pairs[1].second[2]);
    counter();
    printf("static %d\n", *counter());
    char *text = "literal";
    char *tail = &text[3];
    printf("literal %c %c %s\n", text[0], *tail, tail);
    int *heap = malloc(3 * sizeof(int));
    heap[2] = 42;
    heap = realloc(heap, 100 * sizeof(int));
    heap[99] = heap[2];
    printf("heap %d\n", heap[99]);
    free(heap);
    char *copy = strdup("copy");
    copy[0] = 'C';
    printf("strdup %s\n", copy);
    free(copy);
    printf("argument %c%c\n", argv[0][0], argv[1][0]);
    int *error = &errno;
    *error = 0;
    printf("errno %d\n", errno);
    return 0;
}
