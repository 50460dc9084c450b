/*
 * Calls twice through its prototype; a file-level printf follows main.
 */
#include <stdio.h>
int twice(int n);
int main() { printf("%d\n", twice(21)); return 0; }
printf("first\n");
