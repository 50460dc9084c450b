// Integer division by zero is reported at the operator.
int x;
int zero;

int main() {
    x = 10 +
        1 / zero;
    return 0;
}
