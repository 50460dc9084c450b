/* _exit ends the process at once with its status: what stdout still buffers is lost. */
#include <stdio.h>
#include <unistd.h>

int main() {
    printf("flushed\n");
    fflush(stdout);
    printf("still buffered, never written\n");
    _exit(4);
    printf("not reached\n");
    return 0;
}
