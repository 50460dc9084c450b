// A program's own function of a library name makes the header's prototype fail.
int puts(char *text) { return 0; }
int main() { return 0; }
