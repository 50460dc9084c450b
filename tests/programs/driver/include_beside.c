// An #include name that does not open as given is looked for in the including file's folder:
// parts/beside.h, included from here, finds its neighbour parts/neighbour.h by its bare name.
// A name that opens as given wins: parts/beside.h gets this folder's shadowed.h.
#include <stdio.h>
#include "parts/beside.h"
int main() {
    printf("%d %s\n", neighbour(20), shadowed());
    return 0;
}
