/* A do statement must be closed by ";". */
int x;
do x++; while (0) x = 1;
