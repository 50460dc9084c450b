// read() into a buffer smaller than the count it is given is refused before the host reads.
#include <stdio.h>
#include <unistd.h>

int main() {
    char buffer[8];
    int got = read(0, buffer, 8);
    printf("%d [%.8s]\n", got, buffer);
    read(0, buffer, 9);
    return 0;
}
