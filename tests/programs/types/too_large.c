/* A type must fit in memory the interpreter can describe. */
int n;
char big[40000][40000];
