// memset over more bytes than the global array has.
#include <string.h>

char area[16];

int main() {
    memset(area, 0, 17);
    return 0;
}
