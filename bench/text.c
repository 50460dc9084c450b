/* text: builds and scans strings with the string library and char pointers. */
#include <stdio.h>
#include <string.h>
#define REPS 20000

char line[200];
char word[32];

int main()
{
    int rep, sum, k;
    char *p;
    sum = 0;
    for (rep = 0; rep < REPS; rep++) {
        strcpy(line, "");
        for (k = 0; k < 8; k++) {
            sprintf(word, "w%d-%d ", rep % 97, k);
            strcat(line, word);
        }
        p = &line[0];
        while (*p != 0) {
            if (*p == '-')
                sum++;
            p++;
        }
        sum = (sum + strlen(line)) % 1000000;
    }
    printf("text: reps=%d checksum=%d\n", REPS, sum);
    return 0;
}
