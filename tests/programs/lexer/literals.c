// Integer and character literals in every base, escapes, string continuations, comments.
#include <stdio.h>

int main() {
    int sum = 10L + 7l; /* l and L end a number */
    printf("%d %d %d %d\n", 0x1F, 0XfF, 010, 0b101);
    printf("%d %d %d\n", 300, 255, 256);
    printf("%d %d %d %d\n", 'A', '\n', '\101', '\x41');
    printf("%d %d %d %d\n", '\'', '\\', '\0', '\t');
    printf("%s|%s|%s\n", "\x41\x42", "tab\there", "quote \"q\""); // a line comment
    printf("%s\n", "con\
tinued");
    printf("%d\n", sum);
    return 0;
}
