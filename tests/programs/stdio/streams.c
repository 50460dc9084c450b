// The standard streams are the host's: stdout, printf and putchar share one buffer, stderr
// output stays off standard output, and setvbuf changes buffering only.
#include <stdio.h>

int main() {
    char buffer[BUFSIZ];
    int n;
    fprintf(stderr, "to standard error\n");
    fprintf(stdout, "a");
    printf("b");
    putc('c', stdout);
    n = putc('A', stdout);
    printf(" %d\n", n);
    n = putchar('x');
    printf("%d", n);
    n = fputchar('y');
    printf("%d\n", n);
    fputs("fputs\n", stdout);
    n = puts("puts");
    printf("%d\n", n >= 0);
    perror("perror");
    printf("%d %d %d\n", fileno(stdin), fileno(stdout), fileno(stderr));
    printf("%d %d\n", stdout != NULL, stdout == stderr);
    setvbuf(stdout, buffer, _IOFBF, BUFSIZ);
    printf("full\n");
    setbuf(stdout, NULL);
    printf("unbuffered\n");
    fflush(NULL);
    return 0;
}
