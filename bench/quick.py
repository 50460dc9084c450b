# quick: recursive quicksort of a list with a separate partition function
# (same algorithm and output as quick.c).
import sys
REPS = 100
COUNT = 5000

data = [0] * COUNT
swaps = 0


def swap(a, b):
    global swaps
    data[a], data[b] = data[b], data[a]
    swaps += 1


def partition(lo, hi):
    pivot = data[(lo + hi) // 2]
    swap((lo + hi) // 2, hi)
    i = lo
    for j in range(lo, hi):
        if data[j] < pivot:
            swap(i, j)
            i += 1
    swap(i, hi)
    return i


def quicksort(lo, hi):
    if lo >= hi:
        return
    p = partition(lo, hi)
    quicksort(lo, p - 1)
    quicksort(p + 1, hi)


def is_sorted(n):
    for i in range(1, n):
        if data[i - 1] > data[i]:
            return 0
    return 1


def weight(i):
    return i % 13 + 1


def main():
    sys.setrecursionlimit(100000)
    seed = 12345
    total = 0
    ok = 0
    for rep in range(REPS):
        for i in range(COUNT):
            seed = (seed * 1103 + 12345) % 1048576
            data[i] = seed % 100000
        quicksort(0, COUNT - 1)
        ok += is_sorted(COUNT)
        for i in range(0, COUNT, 7):
            total = (total + data[i] * weight(i)) % 1000003
        total = (weight(rep) + data[COUNT // 2] + total) % 1000003
    print("quick: reps=%d sorted=%d swaps=%d checksum=%d" % (REPS, ok, swaps, total))


main()
