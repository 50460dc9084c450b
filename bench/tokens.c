/* tokens: splits a generated text buffer into numbers, words and punctuation with
   the ctype functions, converts numbers with atoi and looks words up with strcmp. */
#include <stdio.h>
#include <string.h>
#include <stdlib.h>
#include <ctype.h>
/* Builds the text once and then scans the same buffer in every repetition, so the counts in kinds
   add up over all of them. scan chooses a token's class from its first character, and take copies
   the run into the shared token buffer, which must be used before the next take overwrites it.
   keywords has to be filled before the first scan. */
#define REPS 1400
#define LINES 60

char text[4000];
char token[32];
char *keywords[5];
int kinds[4];

int keyword(char *word)
{
    int k;
    for (k = 0; k < 5; k++)
        if (strcmp(word, keywords[k]) == 0)
            return k + 1;
    return 0;
}

/* copies the run of characters at p that isdigit or isalnum accepts into token */
char *take(char *p, int digits)
{
    int n;
    n = 0;
    while ((digits && isdigit(*p)) || (!digits && isalnum(*p))) {
        token[n] = *p;
        n++;
        p++;
    }
    token[n] = 0;
    /* The caller resumes at the first character that was not copied. */
    return p;
}

int scan(char *p)
{
    int sum, k;
    sum = 0;
    while (*p != 0) {
        if (isspace(*p)) {
            /* Digits are tested before letters, so "12ab" would split into a number and a word,
               while "v3" stays one word. */
            p++;
        } else if (isdigit(*p)) {
            p = take(p, 1);
            sum = (sum + atoi(token)) % 1000003;
            kinds[0]++;
        } else if (isalpha(*p)) {
            p = take(p, 0);
            k = keyword(token);
            if (k > 0)
                kinds[1]++;
            else
                kinds[2]++;
            /* A keyword also adds 17 times its number: "then" adds 3 * 17 + 4 = 55, an ordinary
               word just its length. */
            sum = (k * 17 + strlen(token) + sum) % 1000003;
        } else {
            kinds[3]++;
            sum = (sum * 3 + *p) % 1000003;
            p++;
        }
    }
    return sum;
}

int main()
{
    int rep, i, sum;
    char line[80];
    keywords[0] = "let"; keywords[1] = "if"; keywords[2] = "then";
    keywords[3] = "else"; keywords[4] = "end";
    strcpy(text, "");
    for (i = 0; i < LINES; i++) {
        if (i % 3 == 0)
            sprintf(line, "let v%d = %d + w%d * (%d - x);\n", i, i * 37 % 1000, i % 7, i + 12);
        else if (i % 3 == 1)
            sprintf(line, "if v%d then  y = %d; else z = q%d end\n", i % 11, i * 101 % 9973, i);
        else
            sprintf(line, "\tcall f%d(%d, %d, alpha, beta)\n", i, i * i, 500 - i);
        strcat(text, line);
    }
    sum = 0;
    for (rep = 0; rep < REPS; rep++)
        sum = (sum + scan(text) + rep) % 1000003;
    printf("tokens: reps=%d length=%d numbers=%d keywords=%d words=%d marks=%d checksum=%d\n",
           REPS, (int)strlen(text), kinds[0], kinds[1], kinds[2], kinds[3], sum);
    return 0;
}
