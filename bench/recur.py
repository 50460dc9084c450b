# recur: recursive functions whose calls sit among other operators and operands
# (same algorithm and output as recur.c).
REPS = 110
M = 1000003

small = [0] * 16


def f(n):
    if n < 2:
        return n
    return n % 7 + f(n - 1) + f(n - 2)


def g(n):
    if n < 2:
        return 1
    return (g(n - 1) + 2 * g(n - 2)) % M


def h(n):
    if n < 2:
        return small[n] + 1
    a = small[n % 16] + h(n - 1)
    b = h(n - 2) + small[(n + 3) % 16]
    return (a + b) % M


def twice(v):
    return v * 2 % M


def main():
    for i in range(16):
        small[i] = i * i % 11
    s = 0
    for rep in range(REPS):
        s = (s + f(20 + rep % 2)) % M
        s = (g(21) + s) % M
        s = (s + twice(h(19 + rep % 3))) % M
    print("recur: reps=%d checksum=%d" % (REPS, s))


main()
