/* Sums a global and a local array through the same pointer parameter. */
int a[8];
int sum(int *p, int n) { int s = 0; int i; for (i = 0; i < n; i++) s += p[i]; return s; }
int main() {
    int i;
    int local[4];
    for (i = 0; i < 8; i++) a[i] = i * i;
    for (i = 0; i < 4; i++) local[i] = a[i] + 1;
    int *p = local;
    p++;
    *p = 42;
    /* 140 + 58 - 42 = 156. */
    return sum(a, 8) + sum(local, 4) - local[1];
}
