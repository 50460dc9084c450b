/* math.h: the M_ constants, round (halves toward negative infinity) and fabs at their edges,
   frexp and modf storing through their pointers, and the forwarded rows on a few inputs,
   printed with a fixed precision; domain errors show in errno. */
#include <stdio.h>
#include <errno.h>
#include <math.h>

double roundCases[10] = {2.5, -2.5, 2.6, -2.4, 0.5, 1.5, -0.5, 0.0, 7.0, -7.49};
double angles[4] = {0.0, 0.5, 1.0, -2.0};

int main() {
    double integralPart;
    int exponent;
    int i;

    printf("%.15f %.15f %.15f %.15f %.15f\n", M_E, M_LOG2E, M_LOG10E, M_LN2, M_LN10);
    printf("%.15f %.15f %.15f %.15f %.15f\n", M_PI, M_PI_2, M_PI_4, M_1_PI, M_2_PI);
    printf("%.15f %.15f %.15f\n", M_2_SQRTPI, M_SQRT2, M_SQRT1_2);

    for (i = 0; i < 10; i++)
        printf("round(%.2f) = %.1f\n", roundCases[i], round(roundCases[i]));
    printf("fabs: %.1f %.1f %.1f\n", fabs(-0.0), fabs(-3.5), fabs(2.25));

    printf("frexp(8.0) = %.3f", frexp(8.0, &exponent));
    printf(" exponent %d\n", exponent);
    printf("modf(3.75) = %.3f", modf(3.75, &integralPart));
    printf(" integral %.3f\n", integralPart);
    printf("modf(-2.5) = %.3f", modf(-2.5, &integralPart));
    printf(" integral %.3f\n", integralPart);

    for (i = 0; i < 4; i++)
        printf("x=%.1f sin %.6f cos %.6f tan %.6f atan %.6f sinh %.6f cosh %.6f tanh %.6f exp %.6f\n", angles[i],
               sin(angles[i]), cos(angles[i]), tan(angles[i]), atan(angles[i]), sinh(angles[i]), cosh(angles[i]),
               tanh(angles[i]), exp(angles[i]));
    printf("asin %.6f acos %.6f atan2 %.6f %.6f\n", asin(0.5), acos(0.5), atan2(1.0, -1.0), atan2(-1.0, -1.0));
    printf("sqrt(2) %.15f, pow %.6f %.6f, ldexp %.6f\n", sqrt(2), pow(2.0, 10.0), pow(9, 0.5), ldexp(0.75, 4));
    printf("log %.6f log10 %.6f, ceil %.1f %.1f, floor %.1f %.1f, fmod %.3f %.3f\n", log(M_E), log10(1000.0),
           ceil(1.2), ceil(-1.2), floor(1.8), floor(-1.8), fmod(7.5, 2.0), fmod(-7.5, 2.0));

    errno = 0;
    printf("sqrt(-1) is NaN: %d, errno is EDOM: %d\n", sqrt(-1.0) != sqrt(-1.0), errno == EDOM);
    return 0;
}
