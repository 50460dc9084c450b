// A division by zero after calls is reported at its operator, as in any expression.
int zero;

int twice(int n) { return 2 * n; }

int main() {
    int k;
    k = twice(1) + twice(2) /
        zero;
    return k;
}
