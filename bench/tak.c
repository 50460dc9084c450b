/* tak: deep recursion with three arguments; measures calls and returns. */
#include <stdio.h>
#define REPS 40

int tak(int x, int y, int z)
{
    if (y >= x)
        return z;
    return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y));
}

int main()
{
    int rep;
    int sum;
    sum = 0;
    for (rep = 0; rep < REPS; rep++)
        sum = (sum + tak(18, 12, 6 + rep % 2)) % 1000000;
    printf("tak: reps=%d checksum=%d\n", REPS, sum);
    return 0;
}
