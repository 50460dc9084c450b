// strtok writes into its text: a string literal is refused as a direct store into it is.
#include <stdio.h>
#include <string.h>

int main() {
    printf("%s\n", strtok("a b c", " "));
    return 0;
}
