/* A trailing comma before the '}' of a list inside a function body, whose body is first read
   without running it: in a function, a static met again, a branch not taken, and a list that
   runs twice. A list that only ends in a comma is still refused where it runs. */
#include <stdio.h>

int sumOfSquares() {
    int squares[3] = {1, 4, 9,};
    return squares[0] + squares[1] + squares[2];
}

int staticList() {
    static int counts[2] = {5, 6,};
    counts[0]++;
    return counts[0] * 10 + counts[1];
}

int main() {
    int i;
    printf("sum: %d\n", sumOfSquares());
    printf("static: %d then %d\n", staticList(), staticList());
    if (0) {
        char never[2] = {'n', 'o',};
        printf("%c\n", never[0]);
    }
    for (i = 0; i < 2; i++) {
        char word[3] = {'o', 'k', 0,};
        printf("%s %d\n", word, i);
    }
    int tooFew[3] = {1, 2,};
    return 0;
}
