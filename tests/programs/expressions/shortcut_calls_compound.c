// A compound division by the zero a call returns is reported at the assignment.
int twice(int n) { return 2 * n; }

int main() {
    int k;
    k = 5;
    k /= twice(0);
    return k;
}
