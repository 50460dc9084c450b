/* Once the program has closed stdout, printf, puts and putchar fail with EBADF and write
   nothing; the exit status gathers one bit for each. */
#include <stdio.h>
#include <errno.h>

int main() {
    int failures = 0;
    printf("before\n");
    fclose(stdout);
    errno = 0;
    failures = failures + (printf("lost\n") == -1);
    failures = failures + 2 * (puts("lost") == EOF);
    failures = failures + 4 * (putchar('x') == EOF);
    failures = failures + 8 * (errno == EBADF);
    return failures;
}
