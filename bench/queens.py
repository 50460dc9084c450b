# queens: counts N-queens placements by recursive backtracking with a safety
# check that scans the queens placed so far (same algorithm and output as queens.c).
REPS = 24
N = 9

col = [0] * N
solutions = 0
checks = 0


def absolute(v):
    if v < 0:
        return -v
    return v


def safe(row, c):
    global checks
    for r in range(row):
        checks += 1
        if col[r] == c:
            return 0
        elif absolute(col[r] - c) == row - r:
            return 0
    return 1


def solve(row, n):
    global solutions
    if row == n:
        solutions += 1
        return col[0] * n + col[n - 1]
    found = 0
    for c in range(n):
        if safe(row, c) != 0:
            col[row] = c
            found = solve(row + 1, n) + found
    return found % 100003


def main():
    s = 0
    for rep in range(REPS):
        for n in range(4, N + 1):
            s = (s * 7 + solve(0, n) + n) % 1000003
    print("queens: reps=%d solutions=%d checks=%d checksum=%d" % (REPS, solutions, checks, s))


main()
