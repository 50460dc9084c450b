/*
 * File-scope prints around an #if section whose condition is 300.
 */
#include <stdio.h>
printf("before\n");
#if 300
printf("inside\n");
#endif
