/* Reaches nested struct members by name and through pointers, and reads a union through its other
   member. */
struct point { int x; int y; };
struct box { struct point corner[2]; char name[8]; };
typedef struct box Box;
union number { int i; char c[4]; };
int area(Box *b) { return (b->corner[1].x - b->corner[0].x) * (b->corner[1].y - b->corner[0].y); }
int main() {
    Box b;
    union number n;
    b.corner[0].x = 1; b.corner[0].y = 2;
    b.corner[1].x = 4; b.corner[1].y = 6;
    b.name[0] = 'b';
    n.i = 258;
    struct point *q = &b.corner[1];
    q->x += 1;
    /* q raised corner[1].x to 5, so area gives 4 * 4 = 16. */
    return area(&b) + n.c[0] + sizeof(Box);
}
