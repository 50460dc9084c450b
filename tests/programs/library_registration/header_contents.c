// Nothing of a header exists before it is included; a second inclusion adds nothing and reports
// nothing; NULL comes from whichever header defines it first.
#include "tarvo_unix.h"
#ifdef printf
test(1);
#endif
#include <errno.h>
#ifdef EDOM
test(2);
#endif
#ifdef errno
test(3);
#endif
#include <ctype.h>
#ifdef isdigit
test(4);
#endif
#ifdef NULL
test(5);
#endif
#include <string.h>
#ifdef NULL
test(6);
#endif
#include <stdio.h>
#include <stdio.h>
#ifdef printf
test(7);
#endif
#ifdef FILE
test(8);
#endif

int main() {
    char *p = NULL;
    printf("%d %d\n", NULL, p == NULL);
    return 0;
}
