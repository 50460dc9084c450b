/* An argument list cut off by the end of the text. */
int f(int a, int b) { return a + b; }
int r = f(1,
