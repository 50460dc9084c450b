// sscanf results, and length modifiers that never let the host store more than the program's
// object holds (long is 32 bits here).
#include <stdio.h>

int main() {
    int i;
    int j;
    int n;
    char word[16];
    char c;
    short s;
    unsigned u;
    long pair[2];
    n = sscanf("12 ab", "%d %s", &i, word);
    printf("%d %d %s\n", n, i, word);
    n = sscanf("7,x", "%d,%d", &i, &j);
    printf("%d %d\n", n, i);
    n = sscanf("", "%d", &i);
    printf("%d\n", n);
    n = sscanf("   z", " %c", &c);
    printf("%d %c\n", n, c);
    n = sscanf("abc123", "%[a-z]%d", word, &i);
    printf("%d %s %d\n", n, word, i);
    n = sscanf("5 6", "%*d %d", &i);
    printf("%d %d\n", n, i);
    n = sscanf("hello", "%3s%n", word, &i);
    printf("%d %s %d\n", n, word, i);
    n = sscanf("ff 17", "%x %o", &u, &j);
    printf("%d %u %d\n", n, u, j);
    pair[1] = 77;
    n = sscanf("-5", "%ld", &pair[0]);
    printf("%d %d %d\n", n, pair[0], pair[1]);
    n = sscanf("70000", "%hd", &s);
    printf("%d %d\n", n, s);
    n = sscanf("x", "");
    printf("%d\n", n);
    n = sscanf("]]x", "%[]]", word);
    printf("%d %s\n", n, word);
    return 0;
}
