// Assignments and compound assignments of double names and elements from chains of doubles and
// ints, each printed exactly (%a): the order of operations, int chains computed as ints before
// they meet a double, comparisons giving ints, division by zero, prefix signs, elements, macros
// and line ends inside statements must all give what the general reader gives; an int division
// by zero is its report.
#include <stdio.h>
#define SCALE 2.5
#define COUNT 3
#define LETTER 'a'
#define SIZE 4

double xs[SIZE], ys[SIZE];
int ks[SIZE];
char cs[SIZE];
double g;
int calls;

double counted(double v) {
    calls++;
    return v;
}

int main() {
    double a, b, c, d, nan;
    int i, j, n;
    char ch;
    unsigned int u;
    a = 0.1; b = 0.2; c = 0.3;

    // left to right, by precedence
    d = a + b + c; printf("%a ", d);
    d = a + (b + c); printf("%a ", d);
    d = a - b - c; printf("%a ", d);
    d = a / b * c; printf("%a ", d);
    d = a + b * c - a / c; printf("%a\n", d);
    d = a * b + b * c + c * a - a * a / b; printf("%a\n", d);

    // ints meet doubles only where the chain brings them together
    i = 7; j = 2; n = 65536;
    d = i / j * 1.5; printf("%a ", d);
    d = 1.5 * i / j; printf("%a ", d);
    d = n * n + 0.5; printf("%a ", d);
    d = 0.5 + n * n; printf("%a ", d);
    d = (i % j) / 10.0; printf("%a ", d);
    d = i; printf("%a ", d);
    d = i - j * 3; printf("%a\n", d);
    ch = 200; u = 4000000000;
    d = ch + 0.5; printf("%a ", d);
    d = u * 1.0; printf("%a ", d);
    d = 'z' - LETTER + 0.25; printf("%a ", d);
    d = '\377' * 0.5; printf("%a\n", d);

    // comparisons give ints; NaN compares unequal to itself
    nan = 0.0 / 0.0;
    d = a < b; printf("%a ", d);
    d = (a < b) + (b < a) * 2 + 0.5; printf("%a ", d);
    d = a + b == c; printf("%a ", d);
    d = a + b >= c + 0; printf("%a ", d);
    d = nan == nan; printf("%a ", d);
    d = nan != nan; printf("%a ", d);
    d = i < j + 0.5 == 0; printf("%a\n", d);

    // division by zero of doubles, prefix signs
    d = 1.0 / 0.0; printf("%f ", d);
    d = -1 / 0.0; printf("%f ", d);
    d = 0.0 * -1; printf("%a ", d);
    d = -a * -b; printf("%a ", d);
    d = - -a - +b; printf("%a ", d);
    d = -(a - b) * 3; printf("%a ", d);
    n = -2147483647 - 1;
    d = -n + 0.0; printf("%a\n", d);

    // compound assignments, elements, macros
    for (i = 0; i < SIZE; i++) {
        xs[i] = i * SCALE + a;
        ys[i] = xs[i] / COUNT;
        ks[i] = i * i - 5;
        cs[i] = 250 + i;
    }
    i = 1; j = 2; ch = 3;
    xs[i] += ys[j] * xs[j + 1];
    xs[0] -= ks[SIZE - 1] * 0.5 - cs[ch];
    xs[j] *= -xs[i];
    ys[3] /= 0.0;
    g = xs[ks[1] + 5] + ys[ch] * SCALE;
    d = ks[j] * cs[i] + cs[j] / 4.0;
    g += COUNT;
    g -= g * 0.5;
    printf("%a %a %a %a %a %a\n", xs[0], xs[1], xs[2], ys[3], g, d);

    // line ends inside a statement
    d = xs[
          i] *
        (a
         - b)
        + ys
          [j]
        ;
    g
      = d
        / 2;
    printf("%a %a\n", d, g);

    // operands the chain does not read leave the statement to the general reader, run once
    d = a + counted(b) * 2;
    g = d > 0.5 ? 1.0 : 2.0;
    xs[1] = (double) i / j;
    printf("%a %a %a %d\n", d, g, xs[1], calls);

    // reported on the line it stands on, as every line end above was counted
    j = 0;
    d = a / j + i / j;
    return 0;
}
