#include <stdio.h>
/* a comment
   over three lines */
char *s = "one \
two";
printf("%s\n", s);
// a line comment
    #endif
