#include <ctype.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <limits.h>

int main() {
    char text[] = "Mixed Case 42!";
    int letters = 0;
    for (int i = 0; text[i]; i++) {
        if (isalpha(text[i]))
            letters++;
        text[i] = toupper(text[i]);
    }
    int exponent;
    double whole;
    double fraction = frexp(8.0, &exponent) + modf(2.5, &whole);
    printf("%s %d %f %d %f %f %ld\n", text, letters, fraction, exponent, sqrt(2.0), pow(2, 10), strtol("-17", NULL, 10));
    printf("%d %f\n", INT_MAX, atof("1.5e3") + floor(-0.5) + fmod(7, 3));
    return 0;
}
