/* Else-if chains whose rest is passed after the branch that runs: conditions and statements over
   several lines, a typedef name's declaration and a block with a declaration in a passed branch
   (which evaluate their array counts while only parsed), a condition with a type word, a goto
   that leaves a branch and one that finds its label in the last else-part, a case label in an
   else-part of a chain, a chain in a conditional section, and the line counted after a chain:
   the error at the end reports its own. */
#include <stdio.h>
typedef int number;
int calls;
int size() { calls++; return 2; }
int pick(int k) {
    int a = 0;
    if (k == 0) a = 1;
    else if (k == 1) a = 2;
    else if (k ==
             2)
        a = 3;
    else if (k == 3) { a = 4;
    }
    else a = 5;
    return a;
}
int declares(int k) {
    int a = 0;
    if (k == 0) a = 1;
    else if (k == 1) number z[size()];
    else if (k == 2) { int q[size()]; a = 3; }
    else if (sizeof(int) == k) a = 4;
    else a = 5;
    return a;
}
int leaves(int k) {
    int a = 0;
    if (k == 0) { a = 1; goto out; }
    else if (k == 1) a = 2;
    else a = 3;
    a = a + 10;
out:
    return a;
}
int enters(int k) {
    int a = 0;
    goto in;
    if (k == 0) { inThen: a = 100; }
    else if (k == 1) a = 2;
    else { in: a = a + 7; }
    return a;
}
int searches(int k) {
    int a = 0;
    switch (k) {
    case 0:
        if (k == 0) a = 1;
        else if (k == 1) a = 2;
        else { case 5: a = 50; }
        break;
    case 1: a = 9;
    }
    return a;
}
int sections(int k) {
    int a = 0;
#ifdef NOT_DEFINED
    a = 99;
#else
    if (k == 0) a = 1;
    else if (k == 1) a = 2;
    else a = 3;
#endif
    return a;
}
int reports(int k) {
    int a = 0;
    if (k == 0) a = 1;
    else if (k == 1)
        a = 2;
    else if (k == 2) {
        a = 3;
    }
    return 10 / (a - 1);
}
int main() {
    int k;
    for (k = 0; k < 6; k++)
        printf("%d %d %d %d %d %d\n", pick(k), declares(k), leaves(k), enters(k), searches(k), sections(k));
    printf("calls %d\n", calls);
    printf("%d\n", reports(2));
    printf("%d\n", reports(0));
    return 0;
}
