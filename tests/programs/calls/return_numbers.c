/* Results of int kinds from int and char expressions and literal macros: each converts as an
   assignment to the result's type does, wrapping into the narrower kinds (char is unsigned). */
#include <stdio.h>
#define BIG 70000

char charFrom(int n) { return n + 1; }
unsigned char byteFrom(int n) { return n * 2; }
short shortFrom(int n) { return BIG + n; }
unsigned short ushortFrom(int n) { return -n; }
unsigned int unsignedFrom(int n) { return n - 1; }
int intFromChar() { return 'A'; }
int intFromMacro() { return BIG; }
char charFromNegative(int n) { return -n; }

int main()
{
    printf("%d %d %d %d %u\n", charFrom(299), byteFrom(200), shortFrom(1), ushortFrom(1), unsignedFrom(0));
    printf("%d %d %d\n", intFromChar(), intFromMacro(), charFromNegative(1));
    return 0;
}
