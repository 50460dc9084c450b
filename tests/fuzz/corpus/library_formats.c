#include <stdio.h>
#include <string.h>
#include <errno.h>

int main() {
    char buffer[40];
    int n = sprintf(buffer, "%d-%x-%c-%s", 12, 255, 'z', "end");
    int cut = snprintf(buffer, 8, "%5d|%-4s|", n, "ab");
    int a, b, count;
    char word[8];
    count = sscanf("17 29 seven", "%d %d %7s", &a, &b, word);
    printf("%s %d %d %d %d %s %n\n", buffer, cut, count, a, b, word, &n);
    errno = 0;
    printf("%s %d\n", strerror(EDOM), errno);
    return 0;
}
