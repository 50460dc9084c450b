// A division by zero further along a chain that starts as a pointer's target against a number,
// on a later line, is reported at its operator, on its line after chains over lines that start
// as pairs.
int zero;

int main() {
    char text[4];
    char *p;
    int n;
    text[0] = '5'; text[1] = 0;
    p = text;
    n = 0;
    n = n + 1 * 2
        - 2;
    if (n + 1 > 0
        && *p >= '0')
        n++;
    if (*p >= '0' && *p <= '9'
        && n / zero > 0)
        n++;
    return n;
}
