// Pointer arithmetic that leaves its global array, then a load through it.
int g[4];

int *last(int *p, int n) { return p + n; }

int main() {
    int *p = last(g, 4);
    return *p;
}
