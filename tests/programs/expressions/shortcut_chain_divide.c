// A division by zero further along a chain that starts as a pointer's target against a number,
// on a later line, is reported at its operator.
int zero;

int main() {
    char text[4];
    char *p;
    int n;
    text[0] = '5'; text[1] = 0;
    p = text;
    n = 0;
    if (*p >= '0' && *p <= '9'
        && n / zero > 0)
        n++;
    return n;
}
