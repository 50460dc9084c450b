// At most ten pointers follow a scanf format.
#include <stdio.h>

int main() {
    int v[11];
    sscanf("1", "%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10]);
    return 0;
}
