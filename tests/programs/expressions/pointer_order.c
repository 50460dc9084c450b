// Pointers are compared only for equality.
int a[2];
int *p;
int *q;

int main() {
    p = a;
    q = p + 1;
    if (p < q)
        return 1;
    return 0;
}
