/* Copies and measures strings through moving pointers. */
char buffer[32];
int length(char *s) { int n = 0; while (*s++) n++; return n; }
/* The test follows the assignment, so the ending zero is copied too. */
void copy(char *to, char *from) { while ((*to++ = *from++) != 0) ; }
int main() {
    char *greeting = "hello, world";
    char local[16];
    copy(buffer, greeting);
    copy(local, "abc\n\t\\\"");
    buffer[0] = 'H';
    /* Each escape is one character: 12 + 7 + 97 + 65 + 65 = 246. */
    return length(buffer) + length(local) + 'a' + '\x41' + '\101';
}
