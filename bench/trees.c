/* trees: binary search trees of malloc'd structs, built by recursive insertion,
   walked with -> and NULL tests, measured, searched and freed each round. */
#include <stdio.h>
#include <stdlib.h>
/* Each round grows a new tree from 2000 generated keys, sums it, measures it, probes it with 1000
   keys and frees it. Smaller keys go left and larger ones right, the order that find depends on to
   follow a single path. allocated rises in make and falls in release, so it is back at 0 after
   each round. */
#define REPS 100
#define COUNT 2000

struct node {
    int key;
    int count;
    struct node *left;
    struct node *right;
};

int allocated;

struct node *make(int key)
{
    struct node *n;
    n = malloc(sizeof(struct node));
    n->key = key;
    n->count = 1;
    n->left = NULL;
    n->right = NULL;
    allocated++;
    return n;
}

struct node *insert(struct node *t, int key)
{
    /* An empty place becomes the new node, and the caller stores the returned pointer in its link
       or root. Repeated keys add no node, only to count. */
    if (t == NULL)
        return make(key);
    if (key < t->key)
        t->left = insert(t->left, key);
    else if (key > t->key)
        t->right = insert(t->right, key);
    else
        t->count++;
    return t;
}

int total(struct node *t)
{
    if (t == NULL)
        return 0;
    /* A node with key 1234 and count 2 adds 234 * 2 = 468. */
    return t->key % 1000 * t->count + total(t->left) + total(t->right);
}

int depth(struct node *t)
{
    int l, r;
    if (t == NULL)
        return 0;
    l = depth(t->left);
    r = depth(t->right);
    if (l > r)
        return l + 1;
    return 1 + r;
}

int find(struct node *t, int key)
{
    while (t != NULL) {
        if (t->key == key)
            return t->count;
        if (key < t->key)
            t = t->left;
        else
            t = t->right;
    }
    return 0;
}

void release(struct node *t)
{
    if (t == NULL)
        return;
    /* Both subtrees go first, since their links cannot be read once the node is freed. */
    release(t->left);
    release(t->right);
    free(t);
    allocated--;
}

int main()
{
    int rep, i, seed, sum, deepest, hits;
    struct node *root;
    seed = 7;
    sum = 0;
    deepest = 0;
    hits = 0;
    for (rep = 0; rep < REPS; rep++) {
        root = NULL;
        for (i = 0; i < COUNT; i++) {
            seed = (seed * 1309 + 13849) % 65536;
            root = insert(root, seed % 5000);
        }
        sum = (sum + total(root)) % 1000003;
        if (depth(root) > deepest)
            deepest = depth(root);
        for (i = 0; i < 1000; i++)
            hits = hits + find(root, i * 5 + rep % 5);
        release(root);
    }
    printf("trees: reps=%d depth=%d hits=%d left=%d checksum=%d\n", REPS, deepest, hits, allocated, sum);
    return 0;
}
