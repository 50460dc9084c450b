/* quick: recursive quicksort of an int array with a separate partition function,
   then a check pass; swaps and sums through calls in expressions. */
#include <stdio.h>
/* Each round refills the array from a running seed, sorts it in place, adds 1 to ok if the order
   holds and mixes a weighted sample of the elements into the checksum. quicksort leaves all the
   moving of elements to partition, which counts its exchanges in swaps through swap. */
#define REPS 100
#define COUNT 5000

int data[COUNT];
int swaps;

void swap(int *a, int *b)
{
    int t;
    t = *a;
    *a = *b;
    *b = t;
    swaps++;
}

int partition(int lo, int hi)
{
    int pivot, i, j;
    pivot = data[(lo + hi) / 2];
    swap(&data[(lo + hi) / 2], &data[hi]);
    i = lo;
    /* Throughout the scan, elements from lo to i - 1 are below the pivot and those from i to j - 1
       are not; the pivot waits at hi. With 5, 1, 3 the pivot is 1, nothing is smaller, and the
       last swap gives 1, 3, 5. */
    for (j = lo; j < hi; j++) {
        if (data[j] < pivot) {
            swap(&data[i], &data[j]);
            i++;
        }
    }
    swap(&data[i], &data[hi]);
    return i;
}

void quicksort(int lo, int hi)
{
    int p;
    if (lo >= hi)
        return;
    p = partition(lo, hi);
    /* The pivot at p is final and left out of both halves, so each call gets a smaller range,
       possibly an empty one. */
    quicksort(lo, p - 1);
    quicksort(p + 1, hi);
}

int sorted(int n)
{
    int i;
    for (i = 1; i < n; i++)
        if (data[i - 1] > data[i])
            return 0;
    return 1;
}

int weight(int i)
{
    return i % 13 + 1;
}

int main()
{
    int rep, i, seed, sum, ok;
    seed = 12345;
    sum = 0;
    ok = 0;
    swaps = 0;
    for (rep = 0; rep < REPS; rep++) {
        for (i = 0; i < COUNT; i++) {
            seed = (seed * 1103 + 12345) % 1048576;
            data[i] = seed % 100000;
        }
        quicksort(0, COUNT - 1);
        ok = ok + sorted(COUNT);
        for (i = 0; i < COUNT; i += 7)
            sum = (sum + data[i] * weight(i)) % 1000003;
        sum = (weight(rep) + data[COUNT / 2] + sum) % 1000003;
    }
    printf("quick: reps=%d sorted=%d swaps=%d checksum=%d\n", REPS, ok, swaps, sum);
    return 0;
}
