/* A function's result converts to its declared type, whatever the kind of the value returned:
   ints narrowed to char and short (signed and unsigned), made unsigned, widened from char, and
   char literals and literal macros. */
#include <stdio.h>
#define BIG 70000
char to_char(int x) { return x + 44; }
unsigned char to_uchar(int x) { return x; }
short to_short(int x) { return x * 1000; }
unsigned short to_ushort(int x) { return x - 1; }
unsigned to_unsigned(int x) { return x - 5; }
long from_char(char x) { return x; }
int from_literal() { return 'A'; }
short from_macro() { return BIG; }
int main() {
    printf("%d %d %d\n", to_char(300), to_char(84), to_char(-50));
    printf("%d %d\n", to_uchar(511), to_uchar(-1));
    printf("%d %d\n", to_short(70), to_short(-40));
    printf("%d %d\n", to_ushort(0), to_ushort(65537));
    printf("%u %u\n", to_unsigned(2), to_unsigned(10));
    printf("%ld %ld\n", from_char(65), from_char(200));
    printf("%d %d\n", from_literal(), from_macro());
    return 0;
}
