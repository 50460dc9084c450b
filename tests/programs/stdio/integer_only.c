// Without a floating type, floating letters do not end a conversion: the chunk runs on to the
// next classifying character ("%" among them), and a chunk that would make the host read a
// floating value ("%fd") writes "XXX" and uses up its argument.
#include <stdio.h>

int main() {
    int value;
    int stored;
    printf("%f;%d\n", 5);
    printf("[%fd|%d|%gs]\n", 5, 6, "x");
    printf("[%e|%s]\n", 1, "x");
    value = 9;
    stored = sscanf("3.5", "%f", &value);
    printf("%d %d\n", stored, value);
    return 0;
}
