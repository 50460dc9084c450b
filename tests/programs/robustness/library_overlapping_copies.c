// Copies whose source overlaps their target read the source as it was when the call began
// (as memmove does); sprintf reads each "%s" text as it is when its conversion is reached, so
// the second one here already holds the first one's output and its "-".
#include <stdio.h>
#include <string.h>
#include <time.h>

char buffer[40];

int main() {
    char local[24];
    char *b = buffer;
    char *p = local;
    int x = 0;
    int t = 0;

    strcpy(b, "abcdef");
    strcat(b, b);
    printf("strcat(b, b): %s\n", b);
    strcpy(b, "abcdef");
    strncat(b, b + 1, 3);
    printf("strncat(b, b + 1, 3): %s\n", b);
    strcpy(p, "0123456789");
    strcpy(p + 1, p);
    printf("strcpy(p + 1, p): %s\n", p);
    strcpy(p, "0123456789");
    strcpy(p, p + 4);
    printf("strcpy(p, p + 4): %s\n", p);
    strcpy(p, "0123456789");
    strncpy(p + 2, p, 6);
    printf("strncpy(p + 2, p, 6): %s\n", p);
    strcpy(p, "0123456789abcdefghij");
    memcpy(p + 1, p, 20);
    p[21] = 0;
    printf("memcpy(p + 1, p, 20): %s\n", p);
    memset(b, 0, 40);
    strcpy(b, "xyz");
    sprintf(b, "%s-%s", b, b);
    printf("sprintf(b, \"%%s-%%s\", b, b): %s\n", b);
    strcpy(b, "<%d>");
    snprintf(b, 40, b, 7);
    printf("snprintf with the format in the buffer: %s\n", b);
    strcpy(b, "%Y!");
    strftime(b, 40, b, gmtime(&t));
    printf("strftime with the format in the buffer: %s\n", b);
    strcpy(b, "1234");
    sscanf(b, "%3s%d", b + 1, &x);
    printf("sscanf into its own source: %s %d\n", b, x);
    strcpy(b, "xy");
    strxfrm(b + 1, b, 10);
    printf("strxfrm(b + 1, b): %s\n", b);
    return 0;
}
