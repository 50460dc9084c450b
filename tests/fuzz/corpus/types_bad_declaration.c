/* A parenthesis is only accepted before the type is known. */
int n;
int (x);
