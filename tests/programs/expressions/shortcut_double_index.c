// An index at an array's length, in a double chain, is the general reader's to report.
double xs[4];

int main() {
    int i;
    double d;
    i = 4;
    d = 1.5 * xs[i];
    return 0;
}
