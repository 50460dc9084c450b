# trees: binary search trees of node objects, built by recursive insertion, walked,
# measured, searched and dropped each round (same algorithm and output as trees.c).
import sys
REPS = 100
COUNT = 2000

allocated = 0


class Node:
    __slots__ = ("key", "count", "left", "right")

    def __init__(self, key):
        self.key = key
        self.count = 1
        self.left = None
        self.right = None


def make(key):
    global allocated
    allocated += 1
    return Node(key)


def insert(t, key):
    if t is None:
        return make(key)
    if key < t.key:
        t.left = insert(t.left, key)
    elif key > t.key:
        t.right = insert(t.right, key)
    else:
        t.count += 1
    return t


def total(t):
    if t is None:
        return 0
    return t.key % 1000 * t.count + total(t.left) + total(t.right)


def depth(t):
    if t is None:
        return 0
    l = depth(t.left)
    r = depth(t.right)
    if l > r:
        return l + 1
    return 1 + r


def find(t, key):
    while t is not None:
        if t.key == key:
            return t.count
        if key < t.key:
            t = t.left
        else:
            t = t.right
    return 0


def release(t):
    global allocated
    if t is None:
        return
    release(t.left)
    release(t.right)
    allocated -= 1


def main():
    sys.setrecursionlimit(100000)
    seed = 7
    s = 0
    deepest = 0
    hits = 0
    for rep in range(REPS):
        root = None
        for i in range(COUNT):
            seed = (seed * 1309 + 13849) % 65536
            root = insert(root, seed % 5000)
        s = (s + total(root)) % 1000003
        if depth(root) > deepest:
            deepest = depth(root)
        for i in range(1000):
            hits += find(root, i * 5 + rep % 5)
        release(root)
    print("trees: reps=%d depth=%d hits=%d left=%d checksum=%d" % (REPS, deepest, hits, allocated, s))


main()
