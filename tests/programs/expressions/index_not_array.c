// Only pointers and arrays can be indexed.
int x;

int main() {
    x[1] = 2;
    return 0;
}
