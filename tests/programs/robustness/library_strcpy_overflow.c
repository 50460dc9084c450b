// strcpy into a buffer too small for the text: refused before the copy is made.
#include <string.h>

int main() {
    char small[4];
    strcpy(small, "far too long for it");
    return 0;
}
