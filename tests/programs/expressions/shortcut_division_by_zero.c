// A division by zero in the shortest form of expression is reported at the operator too.
int zero;

int main() {
    int n = 4;
    return n / zero;
}
