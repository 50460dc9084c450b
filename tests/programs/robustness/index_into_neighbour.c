// One element past a local array lies on the next variable's bookkeeping, not its data.
int main() {
    int a[2];
    int b = 5;
    a[2] = 99;
    return b;
}
