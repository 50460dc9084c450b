// The integer-only build registers no "math.h", so the name is read as a file.
#include <math.h>
int main() { return 0; }
