/* recur: recursive functions whose calls sit among other operators and operands:
   n % 7 + f(n - 1) + f(n - 2), (g(n - 1) + 2 * g(n - 2)) % M, a call as another
   call's argument, an array element on either side of a call, and a called
   function with its own locals. */
#include <stdio.h>
#define REPS 110
#define M 1000003

int small[16];

int f(int n)
{
    if (n < 2)
        return n;
    return n % 7 + f(n - 1) + f(n - 2);
}

int g(int n)
{
    if (n < 2)
        return 1;
    return (g(n - 1) + 2 * g(n - 2)) % M;
}

int h(int n)
{
    int a, b;
    if (n < 2)
        return small[n] + 1;
    a = small[n % 16] + h(n - 1);
    b = h(n - 2) + small[(n + 3) % 16];
    return (a + b) % M;
}

int twice(int v)
{
    return v * 2 % M;
}

int main()
{
    int rep, i, sum;
    for (i = 0; i < 16; i++)
        small[i] = i * i % 11;
    sum = 0;
    for (rep = 0; rep < REPS; rep++) {
        sum = (sum + f(20 + rep % 2)) % M;
        sum = (g(21) + sum) % M;
        sum = (sum + twice(h(19 + rep % 3))) % M;
    }
    printf("recur: reps=%d checksum=%d\n", REPS, sum);
    return 0;
}
