// A local array larger than the whole interpreter stack.
int main() {
    int a[10000000];
    a[0] = 1;
    return a[0];
}
