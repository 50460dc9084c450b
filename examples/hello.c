// The first program: tarvo examples/hello.c
#include <stdio.h>

int main() {
    printf("Hello, world!\n");
    return 0;
}
