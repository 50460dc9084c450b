/* The streams the program may use: the standard ones, those from fopen and tmpfile, and the
   one freopen gives back, until each is closed; closing stdin leaves getchar, scanf and gets
   failing with EBADF while the program goes on. */
#include <stdio.h>
#include <errno.h>

int main() {
    FILE *temporary = tmpfile();
    FILE *source = fopen("stream_checks.c", "r");
    FILE *reopened;
    char line[16];
    int number = 5;

    fputs("42 rest", temporary);
    rewind(temporary);
    fscanf(temporary, "%d", &number);
    printf("tmpfile: %d, source starts with %c\n", number, fgetc(source));
    reopened = freopen("stream_checks.c", "r", temporary);
    printf("freopen gives the same stream: %d, reads %c\n", reopened == temporary, fgetc(reopened));
    printf("fflush(NULL) %d, fclose %d %d\n", fflush(NULL), fclose(reopened), fclose(source));
    printf("fclose(stdin) %d\n", fclose(stdin));
    errno = 0;
    printf("getchar %d", getchar());
    printf(", EBADF %d", errno == EBADF);
    printf(", scanf %d, gets null %d\n", scanf("%d", &number), gets(line) == NULL);
    fprintf(stdout, "stdout still open\n");
    return 0;
}
