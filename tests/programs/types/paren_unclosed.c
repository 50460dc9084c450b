/* A parenthesised declarator must be closed. */
int n;
int f((int a, int b) { return a; }
