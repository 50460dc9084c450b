// Every printf class with a value it accepts, the two conversions without an argument, and the
// result: the number of characters written.
#include <stdio.h>

int main() {
    char text[8];
    char *pointer = text;
    char *nothing = NULL;
    short small = -7;
    unsigned big = 4000000000;
    int written;
    text[0] = 'h';
    text[1] = 'i';
    text[2] = 0;
    written = printf("%d %s\n", 42, "ab");
    printf("%d\n", written);
    printf("[%d|%i|%o|%u|%x|%X|%c]\n", -42, 42, 8, -1, 255, 255, 'A');
    printf("[%d|%u|%d]\n", small, big, 'z');
    printf("[%s|%s|%s]\n", text, pointer, "literal");
    printf("[%p|%s]\n", nothing, nothing);
    printf("100%% of %c%c%c\n", 'a', 98, 99);
    fopen("no_such_file.txt", "r");
    printf("%m\n");
    written = printf("%m|%%|%d\n", 5);
    printf("%d\n", written);
    return 0;
}
