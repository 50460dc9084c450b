/* Prints the argument count, then each argument in brackets, argv[0] included. */
int main(int argc, char **argv) {
    int i;
    printf("%d\n", argc);
    for (i = 0; i < argc; i++)
        printf("[%s]\n", argv[i]);
    return 0;
}
