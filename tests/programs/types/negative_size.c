/* An array cannot have a negative length. */
int n;
int a[2 - 5];
