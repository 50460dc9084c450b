/* The integer-only build has no "math.h": the include is read as a source file, and there is
   none of that name here. */
#include <math.h>

int main() {
    return 0;
}
