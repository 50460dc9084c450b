// Formatted I/O, stdio, stdlib, unistd and time calls on buffers that fit exactly all pass the
// argument checks: sprintf and sscanf filling a buffer to its last byte, a width or a precision
// bounding a conversion, "%n", a null "%s", snprintf truncating, and the rows taking texts.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

int main() {
    char exact[8];
    char word[8];
    char rest[4];
    char letters[3];
    char cut[4];
    char stamp[11];
    char *end;
    int count;
    int number;
    time_t start = 0;
    int length = sprintf(exact, "%s%d", "abc", 1234);
    printf("%d [%s]\n", length, exact);
    printf("%d [%s]\n", snprintf(cut, 4, "%d", 123456), cut);
    printf("[%.3s|%s]%n\n", "abcdef", (char *)0, &count);
    printf("%d\n", count);
    int stored = sscanf("1234567 xyzw abc", "%s %3s %c%c%c", word, rest, &letters[0], &letters[1], &letters[2]);
    printf("%d [%s] [%s] [%.3s]\n", stored, word, rest, letters);
    stored = sscanf("42 [ab]", "%d [%[a-z]]", &number, rest);
    printf("%d %d [%s]\n", stored, number, rest);
    number = (int)strtol("0x1fz", &end, 16);
    printf("%d %d %c\n", atoi("17"), number, *end);
    fputs("fputs\n", stdout);
    puts("puts");
    fflush(stdout);
    write(1, "write\n", 6);
    printf("%d [%s]\n", (int)strftime(stamp, sizeof stamp, "%Y-%m-%d", gmtime(&start)), stamp);
    return 0;
}
