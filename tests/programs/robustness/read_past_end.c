// Reading on after standard input has ended: every further read reports the end again.
#include <stdio.h>
#include <string.h>

int main() {
    int c;
    int count = 0;
    char line[16];
    int number = 7;
    while ((c = getchar()) != EOF)
        count++;
    printf("read %d characters\n", count);
    printf("getchar again %d\n", getchar() == EOF);
    printf("fgets %d\n", fgets(line, 16, stdin) == NULL);
    printf("scanf %d, number %d\n", scanf("%d", &number) == EOF, number);
    printf("feof %d\n", feof(stdin) != 0);
    return 0;
}
