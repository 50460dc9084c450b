/* The floating rows outside math.h (full build only): atof, strtod with its end pointer, and
   difftime over the program's int times. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

char *numberTexts[3] = {"3.25", "-1e3xyz", "  .5"};

int main() {
    char *end;
    double value;
    int i;

    for (i = 0; i < 3; i++) {
        value = strtod(numberTexts[i], &end);
        printf("strtod(\"%s\") = %.3f, rest \"%s\", atof = %.3f\n", numberTexts[i], value, end, atof(numberTexts[i]));
    }
    value = strtod("none", &end);
    printf("strtod(\"none\") = %.3f, nothing read: %d\n", value, *end == 'n');
    printf("difftime(10, 4) = %.1f, difftime(4, 10) = %.1f\n", difftime(10, 4), difftime(4, 10));
    return 0;
}
