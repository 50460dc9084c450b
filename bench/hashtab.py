# hashtab: a string-keyed hash table with chaining, buckets of linked entries
# (same algorithm and output as hashtab.c).
REPS = 150
BUCKETS = 211
WORDS = 3000

table = [None] * BUCKETS
nodes = 0
syllables = ["ka", "lo", "mi", "ter", "su", "vo", "ne", "rak"]


class Entry:
    __slots__ = ("key", "count", "next")

    def __init__(self, key, nxt):
        self.key = key
        self.count = 1
        self.next = nxt


def hash_of(s):
    h = 0
    for c in s:
        h = (h * 31 + ord(c)) % 65521
    return h % BUCKETS


def lookup(key):
    e = table[hash_of(key)]
    while e is not None and e.key != key:
        e = e.next
    return e


def add(key):
    global nodes
    e = lookup(key)
    if e is not None:
        e.count += 1
        return 0
    h = hash_of(key)
    table[h] = Entry(key, table[h])
    nodes += 1
    return 1


def clear():
    global nodes
    for i in range(BUCKETS):
        e = table[i]
        while e is not None:
            nodes -= 1
            e = e.next
        table[i] = None


def main():
    seed = 99
    fresh = 0
    s = 0
    longest = 0
    for rep in range(REPS):
        for i in range(WORDS):
            seed = (seed * 8121 + 28411) % 134456
            word = syllables[seed % 8] + syllables[seed // 8 % 8]
            if seed % 3 != 0:
                word += syllables[seed // 64 % 8]
            fresh += add(word)
        for i in range(BUCKETS):
            n = 0
            e = table[i]
            while e is not None:
                s = (s + e.count * (len(e.key) + i)) % 1000003
                n += 1
                e = e.next
            if n > longest:
                longest = n
        e = lookup("kalomi")
        if e is not None:
            s = (e.count + s) % 1000003
        clear()
    print("hashtab: reps=%d fresh=%d longest=%d left=%d checksum=%d" % (REPS, fresh, longest, nodes, s))


main()
