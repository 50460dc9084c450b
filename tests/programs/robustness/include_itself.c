// A file that includes itself without end.
int depth;
depth++;
#include "include_itself.c"
