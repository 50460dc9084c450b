// Macros in the commonest conditions and arguments ("a op b"): literal bodies are read as their
// values, other bodies as expressions evaluated whole (SUM * 2 is 12).
#include <stdio.h>
#define LIMIT 5
#define LETTER 'c'
#define BRACKETED (4)
#define NEGATIVE -3
#define SUM LIMIT + 1

int show(int n) { return n; }

int main() {
    int i, n;
    n = 0;
    for (i = 0; i < LIMIT; i++)
        n++;
    printf("%d %d %d\n", n, show(LIMIT), show(i == LIMIT));
    char c;
    c = 'a';
    while (c < LETTER)
        c++;
    printf("%c %d %d\n", c, show(LETTER), show(c - LETTER));
    if (i > BRACKETED)
        printf("bracketed %d\n", show(BRACKETED));
    if (NEGATIVE < i)
        printf("negative %d %d\n", show(NEGATIVE), show(i * NEGATIVE));
    printf("%d %d\n", show(SUM), show(SUM * 2));
    return 0;
}
