// A string literal is read-only: its text is shared with the interpreter's names.
int main() {
    char *s = "main";
    s[0] = 'x';
    return 0;
}
