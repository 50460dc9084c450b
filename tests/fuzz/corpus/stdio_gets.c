// gets reads a line without its newline, a long line in pieces of GETS_MAX - 1 characters, and
// gives NULL at the end of input.

int length(char *text) {
    int n = 0;
    while (text[n] != 0)
        n++;
    return n;
}

int main() {
    char line[300];
    char *got;
    got = gets(line);
    printf("%d [%s]\n", got == &line[0], line);
    got = gets(line);
    printf("%d %d %c\n", got == &line[0], length(line), line[0]);
    got = gets(line);
    printf("%d %d %c\n", got == &line[0], length(line), line[0]);
    got = gets(line);
    printf("%d [%s]\n", got == &line[0], line);
    got = gets(line);
    printf("%d\n", got == NULL);
    return 0;
}
