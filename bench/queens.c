/* queens: counts N-queens placements by recursive backtracking, with a safety
   check that scans the queens placed so far, called inside the condition. */
#include <stdio.h>
#define REPS 24
#define N 9

int col[N];
int solutions;
int checks;

int absolute(int v)
{
    if (v < 0)
        return -v;
    return v;
}

int safe(int row, int c)
{
    int r;
    for (r = 0; r < row; r++) {
        checks++;
        if (col[r] == c)
            return 0;
        else if (absolute(col[r] - c) == row - r)
            return 0;
    }
    return 1;
}

int solve(int row, int n)
{
    int c, found;
    if (row == n) {
        solutions++;
        return col[0] * n + col[n - 1];
    }
    found = 0;
    for (c = 0; c < n; c++) {
        if (safe(row, c) != 0) {
            col[row] = c;
            found = solve(row + 1, n) + found;
        }
    }
    return found % 100003;
}

int main()
{
    int rep, n, sum;
    sum = 0;
    solutions = 0;
    checks = 0;
    for (rep = 0; rep < REPS; rep++)
        for (n = 4; n <= N; n++)
            sum = (sum * 7 + solve(0, n) + n) % 1000003;
    printf("queens: reps=%d solutions=%d checks=%d checksum=%d\n", REPS, solutions, checks, sum);
    return 0;
}
