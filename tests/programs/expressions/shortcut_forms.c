// Expressions of every form the expression shortcut reads, each printed: the values must be those
// of the general reader (conversions, results of assignments, pointer steps, short-circuits).
#include <stdio.h>

struct point {
    int x;
    double w;
    struct point *next;
};

struct point pts[4];
int nums[6];
char text[8];
double ds[3];

int twice(int n) { return n * 2; }
double half(double d) { return d / 2; }
int *pointer_to(int *p) { return p; }

int main() {
    int i, j, k;
    char c;
    double d;
    int *p;
    char *s;
    struct point t;
    struct point *q;

    // int chains, brackets and precedence
    i = 7; j = 3;
    k = (i + j) * (i - j) % 11 << 2 | 1;
    printf("%d %d %d %d\n", k, i / j, -i % j, !i + ~j);
    k = i > j && j > 0 || i == 0;
    printf("%d %d\n", k, (i & 6) ^ (j | 8));

    // narrowing stores give the value before narrowing; char reads are unsigned
    c = 300;
    k = c = 321;
    printf("%d %d\n", k, c);
    c = 'A';
    c += 2;
    printf("%c %d\n", c, c + 1);

    // doubles: mixed operands, int destinations, compound assignments, steps
    d = 1.5;
    d = d * 2 + i / 2;
    printf("%.3f %.3f\n", d, d / 4);
    i = d;
    printf("%d %.3f\n", i, twice(i) + half(d));
    i = 7;
    i += 0.75;
    printf("%d\n", i);
    // an assignment gives the value it was given, converted or not
    printf("%.2f\n", half(i = 2.5));
    d++;
    ++d;
    printf("%.2f\n", d--);
    printf("%d %d\n", d > 8, d <= 7.5);
    ds[1] = 0.25;
    ds[2] -= ds[1] * 4;
    printf("%.2f %.2f\n", ds[1], ds[2]);

    // pointers: steps, arithmetic, comparisons, difference
    nums[0] = 10; nums[1] = 20; nums[2] = 30; nums[3] = 40;
    p = nums;
    p++;
    printf("%d %d %d\n", *p, *(p + 2), p[1]);
    p += 2;
    printf("%d %d %d\n", *p, (int)(p - &nums[0]), p != NULL);
    p = &nums[1];
    *p = *p + 5;
    ++*p;
    printf("%d %d\n", nums[1], *pointer_to(p) == 26);
    p = NULL;
    printf("%d %d\n", p == NULL, p == 0);
    printf("%d\n", p != 0 && *p == 1);

    // strings through char pointers
    text[0] = 'h'; text[1] = 'i'; text[2] = 0;
    s = text;
    while (*s != 0) {
        *s = *s - 32;
        s++;
    }
    printf("%s %d\n", text, (int)(s - &text[0]));

    // structs: members, members through pointers, copies, lists
    for (i = 0; i < 4; i++) {
        pts[i].x = i * i;
        pts[i].w = i / 2.0;
        pts[i].next = NULL;
        if (i > 0)
            pts[i - 1].next = &pts[i];
    }
    t = pts[2];
    pts[2].x = 99;
    printf("%d %.1f %d\n", t.x, t.w, pts[2].x);
    pts[0] = t;
    q = &pts[0];
    k = 0;
    while (q != NULL) {
        k = k * 10 + q->x % 10;
        q = q->next;
    }
    printf("%d %d\n", k, pts[1].next->x);
    q = &pts[1];
    q->next->next->w += 1.25;
    printf("%.2f %d\n", pts[3].w, q->next->next->next == NULL);
    return 0;
}
