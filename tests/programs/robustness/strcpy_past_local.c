// A string copy of 12 bytes into a local of 10 is refused, though the array's last word has room.
#include <stdio.h>
#include <string.h>
int main() {
    char name[10];
    strcpy(name, "123456789");
    printf("%s\n", name);
    strcpy(name, "hello world");
    return 0;
}
