/* Double parameters and results: a double argument is copied as it is, an int one converted,
   and a double result given to an int parameter is cut to its integer part. */
#include <stdio.h>

double half(double d) { return d / 2; }
double sum(double a, int b, double c) { return a + b + c; }
int whole(int n) { return n; }
double fromInt(int n) { return n; }

int main() {
    double d = 7.5;
    printf("%.3f %.3f %.3f\n", half(d), half(half(d)), half(3));
    printf("%.3f\n", sum(d, 2, half(d)));
    printf("%d %.3f %.3f\n", whole(half(d)), fromInt(whole(9.9)), fromInt(-4));
    return 0;
}
