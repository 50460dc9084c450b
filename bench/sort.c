/* sort: insertion sort of a pseudo-random int array; measures array indexing and assignment. */
#include <stdio.h>
#define REPS 6
#define N 1500

int data[N];

int main()
{
    int rep, i, j, key, seed, sum;
    sum = 0;
    seed = 12345;
    for (rep = 0; rep < REPS; rep++) {
        for (i = 0; i < N; i++) {
            /* The seed stays below 65536, so the product peaks at 72297450 and fits a 32-bit int. */
            seed = (seed * 1103 + 12345) % 65536;
            data[i] = seed;
        }
        for (i = 1; i < N; i++) {
            key = data[i];
            j = i - 1;
            /* Testing j first keeps data[-1] from being read; the strict comparison stops at equal
               values, saving moves. */
            while (j >= 0 && data[j] > key) {
                data[j + 1] = data[j];
                j--;
            }
            data[j + 1] = key;
        }
        /* Smallest, middle and largest elements after sorting. */
        sum = (sum + data[0] + data[N / 2] + data[N - 1]) % 1000000;
    }
    printf("sort: reps=%d checksum=%d\n", REPS, sum);
    return 0;
}
