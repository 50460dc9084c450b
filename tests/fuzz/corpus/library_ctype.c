/* ctype.h: every row over a table of characters, including EOF, the ends of the unsigned char
   range and arguments outside -1..255 (false, and unchanged by tolower and toupper). The host's
   true value is not necessarily 1, so classifications are printed as 0 or 1. */

int characters[22] = {-1, 0, 9, 10, 32, 48, 55, 65, 70, 71, 97, 120, 122, 95, 126, 127, 128, 200, 255, 256, 1000, -129};

int main() {
    int c;
    int i;

    printf("   c alnum alpha blank cntrl digit graph lower print punct space upper xdigit ascii lower upper toascii\n");
    for (i = 0; i < 22; i++) {
        c = characters[i];
        printf("%4d %d %d %d %d %d %d", c, isalnum(c) != 0, isalpha(c) != 0, isblank(c), iscntrl(c) != 0,
               isdigit(c) != 0, isgraph(c) != 0);
        printf(" %d %d %d %d %d %d", islower(c) != 0, isprint(c) != 0, ispunct(c) != 0, isspace(c) != 0,
               isupper(c) != 0, isxdigit(c) != 0);
        printf(" %d %d %d %d\n", isascii(c), tolower(c), toupper(c), toascii(c));
    }
    return 0;
}
