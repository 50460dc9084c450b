/* An if's return at a text's top level, on a line of its own after a blank one: no function to return from. */
#include <stdio.h>
int x;
if (x == 0)

    return 5;
