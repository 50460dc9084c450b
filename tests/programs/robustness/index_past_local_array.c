// Indexing far past a local array: the store is refused, not made into the host's memory.
int main() {
    int a[2];
    a[100000] = 1;
    return 0;
}
