// Floating operators: a double operand makes the operation floating, comparisons give ints,
// assignments store converted to the destination's kind (truncated toward zero, narrowed)
// while giving the double, "++" and "--" step by 1.0, and doubles outside the int range read
// as the most negative int.
#include <stdio.h>

double d;
int i;
char c;
unsigned int u;

int main() {
    printf("%f %f %d %d\n", 1 / 2.0, 2.5 * 2, 1.5 < 2, 0.1 + 0.2 == 0.3);
    d = 2.5;
    printf("%f ", d++);
    printf("%f ", d);
    printf("%f ", --d);
    printf("%f\n", -d);
    d += 1;
    d /= 2;
    printf("%f\n", d);
    printf("%f\n", i = 2.5);
    printf("%d ", i);
    i = -2.9;
    printf("%d ", i);
    c = 300.7;
    printf("%d ", c);
    i += 0.5;
    printf("%d\n", i);
    printf("%d %d %d\n", (int) 2.7, (int) -2.7, (char) 300);
    i = 1.0e30;
    printf("%d ", i);
    i = -1.0e30;
    printf("%d ", i);
    i = 0.0 / 0.0;
    printf("%d\n", i);
    u = 3.0e9;
    printf("%d ", u == 3000000000);
    u = -1.0;
    printf("%d\n", u == 4294967295);
    printf("%f %d %d\n", 1 / 0.0, 0.0 / 0.0 == 0.0 / 0.0, 0.0 / 0.0 != 0.0 / 0.0);
    return 0;
}
