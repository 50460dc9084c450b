// TARVO_VERSION is a char pointer to "v2.1"; the byte-order constants are measured.
#include <stdio.h>
int main() {
    char *version = TARVO_VERSION;
    printf("%s %c %d\n", TARVO_VERSION, TARVO_VERSION[3], version[4]);
    printf("%d\n", sizeof(TARVO_VERSION) == sizeof(version));
    printf("big %d little %d\n", BIG_ENDIAN, LITTLE_ENDIAN);
    return 0;
}
