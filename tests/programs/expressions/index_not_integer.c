// An index must be a number.
int a[3];
int *p;

int main() {
    p = a;
    a[p] = 1;
    return 0;
}
