/* goto searches forward for its label: into blocks, else-parts, do bodies and for (;;)
   bodies; variables declared on the way exist at the label, and a loop entered by a goto
   ends with its own break. */
#include <stdio.h>

int forward() {
    int steps = 1;
    goto skip;
    steps = steps + 10;
skip:
    steps = steps + 100;
    return steps;
}

int intoElse() {
    goto inside;
    if (1) {
        return 1;
    } else {
    inside:
        return 2;
    }
}

int intoDo() {
    int n = 0;
    goto body;
    n = 50;
    do {
    body:
        n++;
    } while (n < 3);
    return n;
}

int declaredOnTheWay() {
    goto later;
    int x = 5;
later:
    x = 7;
    return x;
}

int labelBeforeBrace(int n) {
    if (n) {
        goto out;
        n = 99;
    out:
    }
    return n;
}

int breakOutOfEnteredLoop() {
    int n = 0;
    goto inside;
    do {
    inside:
        n++;
        if (n == 2)
            break;
    } while (1);
    return n * 10;
}

int main() {
    printf("forward: %d\n", forward());
    printf("into an else-part: %d\n", intoElse());
    printf("into a do body: %d\n", intoDo());
    printf("declared on the way: %d\n", declaredOnTheWay());
    printf("label before '}': %d\n", labelBeforeBrace(3));
    printf("break out of a loop entered by goto: %d\n", breakOutOfEnteredLoop());
    return 0;
}
