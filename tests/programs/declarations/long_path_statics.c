/* Run through a path of more than 255 characters (long_path_statics.args): every static keeps
   storage of its own, at file level and in functions. */
#include <stdio.h>

static int fileFirst = 1;
static int fileSecond = 2;

int one() {
    static int n = 10;
    return ++n;
}

int two() {
    static int n = 50;
    return ++n;
}

int main() {
    int first = one();
    int second = two();
    printf("file level: %d %d\n", fileFirst, fileSecond);
    printf("in functions: %d %d\n", first, second);
    return 0;
}
