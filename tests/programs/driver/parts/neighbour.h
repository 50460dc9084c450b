/* Adds one to its argument, so neighbour(20) in include_beside.c gives 21. */
int neighbour(int n) { return n + 1; }
