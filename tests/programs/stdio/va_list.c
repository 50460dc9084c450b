// Nothing fills a va_list, so the v-variants never follow one: they write and read nothing and
// give -1, also when the program has put some number into it.
#include <stdio.h>

va_list zero;

int main() {
    va_list scribbled;
    int *word;
    char buffer[8];
    int value = 5;
    word = (int *)&scribbled;
    *word = 4096;
    buffer[0] = '#';
    buffer[1] = 0;
    printf("%d\n", vprintf("never %d\n", zero));
    printf("%d\n", vprintf("never %d\n", scribbled));
    printf("%d\n", vfprintf(stdout, "never\n", zero));
    printf("%d\n", vsprintf(buffer, "never", scribbled));
    printf("%d\n", vsnprintf(buffer, 8, "never", zero));
    printf("%d\n", vscanf("%d", zero));
    printf("%d\n", vfscanf(stdin, "%d", scribbled));
    printf("%d\n", vsscanf("7", "%d", zero));
    printf("%s %d\n", buffer, value);
    return 0;
}
