/* Case labels of every integer literal kind, found by a search from label to label: numbers
   from 0 to 255 (tokenised as characters) and beyond, hexadecimal and octal, characters with
   escapes, and one prefix operator before a literal (negative numbers and characters,
   the most negative int, '+', '~', '!'), an enum constant, and a label whose value the
   expression reader computes; fall-through across them. */
#include <stdio.h>
enum { FIRST = 7 };
int classify(int c) {
    switch (c) {
    case 0: return 1;
    case 255: return 2;
    case 256: return 3;
    case 0x41 + 1: return 4;
    case 0x7f: return 5;
    case 017: return 6;
    case 'a': return 7;
    case '\n': return 8;
    case '\0' + 300: return 9;
    case '\xff' + 1000: return 10;
    case '\'': return 11;
    case '\101': return 12;
    case -1: return 13;
    case -'b': return 14;
    case -2147483648: return 15;
    case +99999: return 16;
    case ~5: return 17;
    case !0 + 40: return 18;
    case -
        300:
        return 19;
    case FIRST: return 20;
    case '\\': c = c + 1;
    case '"':
    case 100000: return c;
    }
    return -100;
}
int main() {
    int values[25] = {0, 255, 256, 66, 127, 15, 10, 97, 300, 1255, 39, 65, -1, -98, -2147483648, 99999, -6,
                    41, -300, 7, 92, 34, 100000, 1, 2147483647};
    int i;
    for (i = 0; i < 25; i++)
        printf("%d ", classify(values[i]));
    printf("\n");
    return 0;
}
