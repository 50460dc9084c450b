// A member of a value that has none, after a call: reported where the general reader reports it.
struct pt { int x; };
int twice(int n) { return 2 * n; }

int main() {
    int k;
    struct pt p;
    p.x = 1;
    k = twice(1) + p.x + k.x;
    return k;
}
