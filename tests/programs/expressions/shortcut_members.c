// Members as operands of the simple chains and record copies through parts: members of every
// int kind through ".", "->", elements and nested records, member arrays, unions, arrays of
// arrays, indexes that are a name plus or minus a small literal (and a larger one), forms split
// over lines, and members of records behind pointers as conditions and sources.
#include <stdio.h>

struct rec {
    int x;
    char c;
    short s;
    unsigned char b;
    int arr[3];
    struct rec *next;
};

struct outer {
    int y;
    struct rec in;
};

union word {
    int whole;
    char low;
};

struct rec rs[300];
struct outer os[2];
union word ws[2];
int m[3][4];
int n[300];

int main() {
    int i, j, k, sum;
    struct rec r, *p;
    struct outer o, *op;
    for (i = 0; i < 300; i++) {
        rs[i].x = i * 3 - 50;
        rs[i].c = i % 100;
        rs[i].s = -i * 100;
        rs[i].b = 200 + i;
        rs[i].arr[i % 3] = i;
        if (i < 299)
            rs[i].next = &rs[i + 1];
        else
            rs[i].next = 0;
        n[i] = i * i;
    }
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            m[i][j] = i * 10 + j;
    r = rs[7];
    o.y = 4;
    o.in = rs[2];
    os[1] = o;
    os[0].in = r;
    ws[0].whole = 258;
    ws[1] = ws[0];
    p = &rs[1];
    op = &os[1];
    i = 2;
    j = 1;
    printf("%d %d %d %d\n", r.x + r.c, r.s * 2, r.b + 1, rs[i].x - rs[i + 1].x);
    printf("%d %d %d %d\n", p->x, p->next->x, p->next->next->c + p->b, op->in.x * op->y);
    printf("%d %d %d\n", o.in.arr[i] + os[j].in.arr[2], rs[i - 1].s, m[i][j + 2] - m[j][i]);
    printf("%d %d %d %d\n", ws[1].low, ws[j - 1].whole & 255, rs[i + 255].x - rs[i + 256].x, n[i + 255] - n[i + 256]);
    printf("%d %d\n", rs[i]
                          .x +
                          rs[i].
                          c, p
                          ->x);
    sum = 0;
    k = 0;
    for (i = 0; i < 299; i++) {
        if (rs[i].x < rs[i + 1].x && rs[i].b != p->b)
            sum += rs[i].c;
        if (rs[i].s >= -500)
            k++;
    }
    printf("%d %d\n", sum, k);
    sum = 0;
    p = &rs[0];
    while (p != 0) {
        sum = (sum + p->x * (p->c % 7 + 1) + p->arr[1]) % 100003;
        p = p->next;
    }
    printf("%d\n", sum);
    for (i = 1; i < 300; i++)
        rs[i - 1] = rs[i];
    os[0].in = rs[5];
    r = os[0].in;
    rs[299] = op->in;
    printf("%d %d %d %d\n", rs[0].x, os[0].in.x, r.s, rs[299].x);
    return 0;
}
