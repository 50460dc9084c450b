/* Defines twice, then prints a line from a file-level statement. */
int twice(int n) { return n * 2; }
printf("second\n");
