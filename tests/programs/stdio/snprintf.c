// Buffers: a bounded one keeps its last byte for the NUL and never takes more than its size;
// dropped plain characters are not counted, a conversion counts what it produced.
#include <stdio.h>

char buffer[16];

void clear() {
    int i;
    for (i = 0; i < 15; i++)
        buffer[i] = '#';
    buffer[15] = 0;
}

void show(int result) {
    printf("%d [%s] %c\n", result, buffer, buffer[8]);
    clear();
}

int main() {
    clear();
    show(snprintf(buffer, 4, "abcdef"));
    show(snprintf(buffer, 4, "%d", 123456));
    show(snprintf(buffer, 8, "%s-%s", "abcd", "efgh"));
    show(snprintf(buffer, 6, "%d+%d=%d", 2, 2, 4));
    show(snprintf(buffer, 1, "abc"));
    show(snprintf(buffer, 0, "x"));
    show(snprintf(NULL, 0, "%d", 12345));
    show(sprintf(buffer, "x=%d", 5));
    show(sprintf(buffer, "abc"));
    show(sprintf(buffer, "%s%c%%", "ab", 'c'));
    return 0;
}
