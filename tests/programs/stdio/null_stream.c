// A null FILE pointer (an unchecked fopen that failed) fails like a closed stream instead of
// bringing the interpreter down.
#include <stdio.h>

int main() {
    FILE *missing;
    char line[8];
    int position = 5;
    missing = fopen("no_such_file.txt", "r");
    printf("%d %d %d %d\n", fgetc(missing), getc(missing), fputc('x', missing), fputs("x", missing));
    printf("%d %d %d %d\n", fgets(line, 8, missing) == NULL, fread(line, 1, 8, missing), fwrite(line, 1, 8, missing), fclose(missing));
    printf("%d %d %d %d\n", ftell(missing), fseek(missing, 0, SEEK_SET), fgetpos(missing, &position), fsetpos(missing, &position));
    printf("%d %d %d %d\n", feof(missing) != 0, ferror(missing) != 0, fileno(missing), ungetc('x', missing));
    printf("%d %d %d\n", fprintf(missing, "x"), fscanf(missing, "%d", &position), position);
    rewind(missing);
    clearerr(missing);
    setbuf(missing, NULL);
    setvbuf(missing, NULL, _IONBF, 0);
    printf("%m\n");
    return 0;
}
