// Conditional sections inside loops that run again: each pass goes back over the directives
// (the first loop starts inside a section its body closes), and a ')' or '}' the reader expects
// stands after a section, active or not.
#include <stdio.h>

int main() {
    int i = 0, n = 0;
#if 1
    while (i < 2) {
        i++;
#endif
        n += 1000;
    }
    i = 0;
    while (i < 3
#if 0
           && 0
#endif
    ) {
        i++;
#if 1
        n += 10;
#else
        n += 1000;
    }
#endif
        n++;
#if 0
    }
#endif
    }
    for (i = 0; i < 2; i++)
#ifdef nothing
        n = -1;
#else
        n += 100;
#endif
    do {
        n--;
#ifndef nothing
    } while (n % 10 != 0);
#else
    } while (0);
#endif
    printf("%d %d\n", i, n);
    return 0;
}
