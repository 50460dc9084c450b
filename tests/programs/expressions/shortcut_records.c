// Copies of structs and unions and comparisons of their int-kind members, as statements and
// conditions: elements indexed by names, literals and sums, members of every int kind read as
// the general reader reads them, forms split over lines, longer forms read whole, and an index
// past the array's end left to the general reader, which reports it at the copy.
#include <stdio.h>

struct rec {
    int key;
    char tag;
    short small;
    unsigned int big;
};

union word {
    int whole;
    char low;
};

struct rec recs[4];
union word words[2];
int zero;

int main() {
    struct rec t;
    union word w;
    int i, j, n, m;
    m = -1;
    for (i = 0; i < 4; i++) {
        recs[i].key = 40 - i * 10;
        recs[i].tag = 'a' + i;
        recs[i].small = -i;
        recs[i].big = m;
    }
    recs[3].tag = 200;
    j = 1;
    t = recs[j + 1];
    recs[j + 1] = recs[j - 1];
    recs[0] = t;
    recs[j]
        =
        recs[3];
    printf("%d %c %d %d %d\n", recs[0].key, recs[2].tag, recs[1].key, recs[1].tag, recs[1].small);
    n = 0;
    for (i = 0; i < 4; i++) {
        if (recs[i].key <= t.key)
            n += 1;
        if (recs[i].small < j)
            n += 10;
        if (recs[i].tag > 150)
            n += 100;
        if (recs[i].big == m)
            n += 1000;
    }
    printf("%d\n", n);
    printf("%d %d %d\n", recs[0].key - t.key, recs[3].tag % 7, recs[2].key / 4 + 1);
    i = 0;
    while (recs[i]
           .key
           != 10)
        i++;
    printf("%d\n", i);
    words[0].whole = 258;
    w = words[0];
    words[1] = w;
    printf("%d %d\n", words[1].low == 2, w.whole);
    recs[4] = t;
    printf("not reached\n");
    return 0;
}
