/* An array count must be followed by "]". */
int n;
int a[3;
