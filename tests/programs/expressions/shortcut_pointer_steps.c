// Steps of pointer variables as whole expressions: the cursor is left behind the step however
// the lines fall, a step inside a longer expression is read with it, and a step the shortcut
// cannot take (of a null pointer) is the general reader's, reported at the step.
#include <stdio.h>

char text[8];
int nums[4];
int zero;

int main() {
    char *p;
    int *q;
    int n;
    text[0] = 'a'; text[1] = 'b'; text[2] = 'c'; text[3] = 0;
    nums[0] = 10; nums[1] = 20; nums[2] = 30;
    p = text;
    p++;
    p
        ++
        ;
    printf("%c\n", *p);
    p--;
    q = nums;
    for (n = 0; n < 2; q
         ++)
        printf("%d %d\n", n++, *q);
    printf("%d\n", *q);
    p = text;
    p++;
    p++;
    n = *p++;
    printf("%c %d\n", n, *p);
    q = NULL;
    q
      ++;
    printf("not reached\n");
    return 0;
}
