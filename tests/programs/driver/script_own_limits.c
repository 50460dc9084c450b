// A script may define the names of assert.h, limits.h and stdint.h itself: -s does not include
// those headers first, though it includes the others.
typedef unsigned char uint8_t;
int INT_MAX = 5;
int assert = 7;
uint8_t small = 300;
printf("%d %d %d\n", small, INT_MAX, assert);
