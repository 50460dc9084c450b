// Widths, precisions and flags reach the host formatter unchanged.
#include <stdio.h>

int main() {
    char *nothing = NULL;
    printf("[%5d|%-5d|%05d|%+d|% d|%.3d|%+.2d|%.0d]\n", 42, 42, 42, 42, 42, 7, 3, 0);
    printf("[%#x|%#o|%#X|%8x|%-8o|]\n", 255, 8, 255, 4096, 64);
    printf("[%5s|%-5s|%.2s|%8.3s|%-6.1s]\n", "abc", "abc", "abc", "abcdef", "xyz");
    printf("[%3c|%-3c|%10p]\n", 'x', 'y', nothing);
    return 0;
}
