// The stream constants hold the host C library's values; FILE and va_list are 32-byte opaque
// structs the program only holds pointers to.

int main() {
    printf("%d %d %d %d\n", EOF, SEEK_SET, SEEK_CUR, SEEK_END);
    printf("%d %d %d\n", BUFSIZ, FILENAME_MAX, L_tmpnam);
    printf("%d %d %d\n", _IOFBF, _IOLBF, _IONBF);
    printf("%d\n", GETS_MAX);
    printf("%d %d\n", sizeof(FILE), sizeof(va_list));
    return 0;
}
