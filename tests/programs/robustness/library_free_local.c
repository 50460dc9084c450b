// Freeing storage that malloc did not give is refused, not handed to the host.
#include <stdlib.h>

int main() {
    char local[16];
    free(local);
    return 0;
}
