/* hashtab: a string-keyed hash table with chaining: malloc'd nodes, keys copied
   with strcpy and looked up with strcmp, words made from syllables with strcat. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
/* Each round fills the table with generated words, walks every chain for the checksum and the
   longest chain, looks up one fixed word and then empties the table. add relies on lookup to keep
   one node per distinct key, so repeats only raise a count. nodes rises in add and falls in clear,
   which brings it back to 0 before the next round. */
#define REPS 150
#define BUCKETS 211
#define WORDS 3000

struct entry {
    char key[24];
    int count;
    struct entry *next;
};

struct entry *table[BUCKETS];
char *syllables[8];
char word[24];
int nodes;

int hash(char *s)
{
    int h;
    h = 0;
    while (*s != 0) {
        /* Reducing at every character keeps h below 65521, so the product cannot overflow an int.
           For "ka" h goes 107, then 107 * 31 + 97 = 3414, which lands in bucket 38. */
        h = (h * 31 + *s) % 65521;
        s++;
    }
    return h % BUCKETS;
}

struct entry *lookup(char *key)
{
    struct entry *e;
    e = table[hash(key)];
    while (e != NULL && strcmp(e->key, key) != 0)
        e = e->next;
    return e;
}

int add(char *key)
{
    struct entry *e;
    int h;
    e = lookup(key);
    if (e != NULL) {
        e->count++;
        return 0;
    }
    h = hash(key);
    e = malloc(sizeof(struct entry));
    strcpy(e->key, key);
    e->count = 1;
    /* The new node goes to the head of its chain, so its link must be set before the bucket is
       overwritten. */
    e->next = table[h];
    table[h] = e;
    nodes++;
    return 1;
}

void clear()
{
    int i;
    struct entry *e, *next;
    for (i = 0; i < BUCKETS; i++) {
        e = table[i];
        while (e != NULL) {
            /* The link is read before free, because the node may not be touched afterwards. */
            next = e->next;
            free(e);
            nodes--;
            e = next;
        }
        table[i] = NULL;
    }
}

int main()
{
    int rep, i, seed, fresh, sum, longest, n;
    struct entry *e;
    syllables[0] = "ka"; syllables[1] = "lo"; syllables[2] = "mi"; syllables[3] = "ter";
    syllables[4] = "su"; syllables[5] = "vo"; syllables[6] = "ne"; syllables[7] = "rak";
    seed = 99;
    fresh = 0;
    sum = 0;
    longest = 0;
    for (rep = 0; rep < REPS; rep++) {
        for (i = 0; i < WORDS; i++) {
            /* The seed carries on across rounds. A seed of 136 picks syllables 0, 1 and 2 and is
               not a multiple of 3, which gives "kalomi". */
            seed = (seed * 8121 + 28411) % 134456;
            strcpy(word, syllables[seed % 8]);
            strcat(word, syllables[seed / 8 % 8]);
            if (seed % 3 != 0)
                strcat(word, syllables[seed / 64 % 8]);
            fresh = fresh + add(word);
        }
        for (i = 0; i < BUCKETS; i++) {
            n = 0;
            for (e = table[i]; e != NULL; e = e->next) {
                sum = (sum + e->count * (strlen(e->key) + i)) % 1000003;
                n++;
            }
            if (n > longest)
                longest = n;
        }
        e = lookup("kalomi");
        if (e != NULL)
            sum = (e->count + sum) % 1000003;
        clear();
    }
    printf("hashtab: reps=%d fresh=%d longest=%d left=%d checksum=%d\n", REPS, fresh, longest, nodes, sum);
    return 0;
}
