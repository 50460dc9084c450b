/* primes: trial division in nested while loops; measures loops, % and comparisons. */
#include <stdio.h>
#define REPS 4
#define LIMIT 30000

int main()
{
    int rep, n, d, isPrime, count;
    count = 0;
    for (rep = 0; rep < REPS; rep++) {
        n = 2;
        while (n < LIMIT) {
            isPrime = 1;
            d = 2;
            while (d * d <= n && isPrime) {
                if (n % d == 0)
                    isPrime = 0;
                d++;
            }
            count += isPrime;
            n++;
        }
    }
    printf("primes: reps=%d count=%d\n", REPS, count);
    return 0;
}
