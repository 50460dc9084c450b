// An expression that ends with a bracket open.
int x;

int main() {
    x = (1 + 2;
    return 0;
}
