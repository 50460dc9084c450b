/* Arguments are converted into copies of the parameters' types; results, recursion,
   prototypes defined later, array parameters, unnamed and variadic parameters, and calls that
   are only parsed. */
#include <stdio.h>

/* Small functions, each with its own shape of parameter list, are called from main, which prints
   what comes back. The global calls records whether counted() ever took effect. */
int echo(char c) { return c; }
int changes(int n) {
    n = n + 100;
    return n;
}
int fact(int n) {
    if (n <= 1)
        return 1;
    /* fact(10) is 3628800; 12 is the largest n whose factorial fits 32 bits. */
    return n * fact(n - 1);
}
int fib(int n) {
    if (n < 2)
        return n;
    return fib(n - 1) + fib(n - 2);
}
int later(int a, int b);
int sum(int v[], int count) {
    int total = 0;
    /* Reads from the last element down; a count of 0 or less gives 0. */
    while (count > 0)
        total = total + v[--count];
    return total;
}
int calls;
int counted() {
    calls++;
    return 1;
}
void nothing() {}
int anything(...) { return 2; }
int unnamed(int, int) { return 3; }
int first(int a, ...) { return a; }
int sixteen(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, int a10, int a11, int a12,
            int a13, int a14, int a15, int a16) {
    /* Gives 17 only if the first and the last argument both reach their own parameters. */
    return a1 + a16;
}

int main(int argc, char *argv[]) {
    int n = 5;
    /* 300 does not fit 8 bits: 300 - 256 leaves 44. */
    printf("char parameter from 300: %d\n", echo(300));
    printf("parameter changed: %d, caller's still %d\n", changes(n), n);
    printf("fact(10) = %d, fib(15) = %d\n", fact(10), fib(15));
    printf("prototype defined later: %d\n", later(2, 3));
    int v[4] = {1, 2, 3, 4};
    printf("array parameter: %d\n", sum(v, 4));
    /* The inner calls give 6 and 11, so the outer one gives 6 * 10 + 11 = 71. */
    printf("nested calls: %d\n", later(fact(3), later(1, 1)));
    if (0)
        counted();
    /* The left operand settles this line and the next, so counted() has no effect and calls stays
       0. */
    n = 0 && counted();
    n = 1 || counted();
    printf("calls only parsed: %d\n", calls);
    nothing();
    printf("variadic: %d %d\n", anything(), anything(1, "two", 3) + first(40, 50, 60));
    printf("unnamed parameters: %d\n", unnamed(1, 2));
    printf("sixteen parameters: %d\n", sixteen(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16));
    /* Needs a run with at least one argument, for argv[1]. */
    printf("main(int argc, char *argv[]): %d %s %s\n", argc, argv[0], argv[1]);
    return 0;
}

int later(int a, int b) { return a * 10 + b; }
