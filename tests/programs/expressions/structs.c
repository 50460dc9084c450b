// Member access with "." and "->", nested structs, whole-struct and whole-array assignment,
// chained assignment of structs, and members of struct values returned by calls (temporaries
// on the interpreter stack that must stay intact while they are read).
#include <stdio.h>

struct pt { int x; int y; };
struct line { struct pt from; struct pt to; };
struct holder { int v[3]; char name[8]; };

struct pt pt;
struct pt other;
struct pt *pp;
struct line ln;
int b3[3];
int c3[3];

struct pt make(int x, int y) {
    struct pt r;
    r.x = x;
    r.y = y;
    return r;
}

struct holder fill(int first) {
    struct holder h;
    h.v[0] = first;
    h.v[1] = first + 1;
    h.v[2] = first + 2;
    h.name[0] = 'h';
    h.name[1] = 0;
    return h;
}

int main() {
    pp = &pt;
    pt.x = 1;
    pp->y = 2;
    printf("%d %d %d\n", pt.y, (*pp).x, pp->x + pp->y);
    ln.from = pt;
    ln.to.x = 5;
    ln.to.y = ln.from.y * 10;
    printf("%d %d %d %d\n", ln.from.x, ln.from.y, ln.to.x, ln.to.y);
    other = pt = ln.to;
    printf("%d %d %d\n", pt.x, other.y, &pt.y == &pp->y);
    b3[0] = 1;
    b3[1] = 2;
    b3[2] = 3;
    c3 = b3;
    b3[1] = 7;
    printf("%d %d %d\n", c3[0], c3[1], c3[2]);
    printf("%d %d\n", make(3, 4).y, make(3, 4).y * 10 + make(5, 6).x);
    printf("%d %d %s\n", fill(7).v[2] + fill(10).v[0], *fill(20).v, fill(1).name);
    pt = make(8, 9);
    printf("%d %d\n", pt.x, pt.y);
    printf("%d\n", pp->x++);
    printf("%d\n", pt.x);
    return 0;
}
