/*
 * Prints at file level, then initialises x from undeclared y.
 */
#include <stdio.h>
printf("before\n");
int x = y;
int main() { return 0; }
