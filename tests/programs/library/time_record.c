/* The record localtime hands out is the program's 44 bytes: all of them can be written through
   an int *, none of them is a pointer the host then follows (strftime's %Z still names the
   zone), and the bytes behind them are not the program's. */
#include <stdio.h>
#include <time.h>

int main() {
    int t = 1000000000;
    struct tm *record = localtime(&t);
    int *words = (int *)record;
    char text[64];
    int i;

    for (i = 0; i < 11; i++)
        words[i] = 12345;
    words[2] = 7;
    words[3] = 9;
    strftime(text, 64, "%H %Z", record);
    printf("after writing 44 bytes: %s\n", text);
    record = gmtime(&t);
    strftime(text, 64, "%Y-%m-%d %H:%M %Z", record);
    printf("gmtime: %s\n", text);
    words = (int *)record;
    words[11] = 1;
    printf("not reached\n");
    return 0;
}
