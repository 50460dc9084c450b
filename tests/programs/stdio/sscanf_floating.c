// Every floating conversion stores the program's 8-byte double, whatever its length modifier.
#include <stdio.h>

int main() {
    double d;
    float f;
    int i;
    int n;
    n = sscanf("2.5", "%lf", &d);
    printf("%d %g\n", n, d);
    n = sscanf("1.25", "%f", &f);
    printf("%d %g\n", n, f);
    n = sscanf("3e2 4", "%g %d", &d, &i);
    printf("%d %g %d\n", n, d, i);
    n = sscanf("-0.5", "%Le", &d);
    printf("%d %g\n", n, d);
    return 0;
}
