#include "include_itself.c" // a file that includes itself without end
