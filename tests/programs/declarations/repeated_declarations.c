/* Declarations and type names read again and again at the same place (loop passes, calls,
   recursion): every kind of base type and declarator, statics, several declarators with
   initialisers, array counts evaluated on every pass, type names in sizeof and casts, a typedef
   name that a local typedef of a call shadows and a global one redefined after a delete, and a
   type over two lines before an error that reports its own line and column. */
#include <stdio.h>
struct node { int v; struct node *next; };
enum colour { RED, GREEN = 5 };
typedef int N;
typedef struct node Node;
int counts;
int count() { counts++; return counts % 3 + 1; }
int kinds(int k) {
    int a = k;
    char c = 'a' + k;
    unsigned u = 4000000000;
    unsigned char uc = 255 + k;
    long l = -k;
    short s = 70000;
    register int r = 2;
    auto int au = 3;
    static int visits;
    static int first = 100;
    char *p = "xyz";
    struct node n;
    struct node *np = &n;
    enum colour col = GREEN;
    N t = 7;
    Node *q = np;
    int x = 1, *px = &x, arr[3];
    int sized[count()];
    visits++;
    first++;
    n.v = k;
    arr[2] = 9;
    return a + c + (u > 0) + uc + l + s + r + au + visits + first + p[k % 3] + q->v + col + t + *px + arr[2] +
           sizeof(sized) + sizeof(struct node) + sizeof(struct node *) + sizeof(unsigned char) +
           (char)300 + (unsigned char)(-1) + (int)(long)k;
}
int depth(int n) {
    int here = n;
    Node local;
    local.v = n;
    if (n == 0)
        return 0;
    return here + local.v + depth(n - 1);
}
int shadow(int k) {
    if (k) { typedef char N; }
    N v;
    N *w = &v;
    return sizeof(v) * 100 + sizeof(*w);
}
typedef int G;
int viaGlobal() {
    G v;
    G *w = &v;
    return sizeof(v) * 10 + sizeof(*w);
}
int before = viaGlobal() + viaGlobal();
int zero;
int spans(int k) {
    int x;
    x = sizeof(unsigned
               int) + 10 / (k - zero);
    return x;
}
int main() {
    int i;
    for (i = 0; i < 4; i++)
        printf("%d ", kinds(i));
    printf("\n%d %d\n", depth(20), counts);
    printf("%d %d %d\n", shadow(0), shadow(1), shadow(0));
    printf("%d %d\n", before, viaGlobal());
    for (i = 3; i >= 0; i--)
        printf("%d\n", spans(i));
    return 0;
}
delete G;
typedef char G;
