// An element past the array's end, read after a call inside brackets: reported at its place.
int a[4];
int twice(int n) { return 2 * n; }

int main() {
    int k;
    k = twice(1) + (3 * (1 + a[twice(1) +
                             9]));
    return k;
}
