// A file written and read back through every kind of stream call, positions kept in an int,
// EOF at the end, then renamed and removed. The file lives in this folder under a name of this
// process, so concurrent runs do not meet.
#include <stdio.h>
#include <unistd.h>

int main() {
    char name[64];
    char moved[64];
    char line[64];
    char block[16];
    FILE *file;
    int number;
    int position;
    int n;
    int m;
    sprintf(name, "roundtrip_%d.tmp", getpid());
    sprintf(moved, "moved_%d.tmp", getpid());

    file = fopen(name, "w");
    printf("open %d\n", file != NULL);
    n = fprintf(file, "%d %s\n", 42, "words");
    printf("fprintf %d\n", n);
    n = fputs("second line\n", file);
    printf("fputs %d\n", n >= 0);
    n = fputc('Z', file);
    m = fwrite("12345678", 1, 8, file);
    printf("fputc %c fwrite %d\n", n, m);
    n = ftell(file);
    printf("ftell %d fclose %d\n", n, fclose(file));

    file = fopen(name, "r");
    n = fscanf(file, "%d %s", &number, line);
    printf("fscanf %d %d %s\n", n, number, line);
    printf("fgetc %d\n", fgetc(file));
    printf("fgets %d %s", fgets(line, 64, file) == &line[0], line);
    n = getc(file);
    m = ungetc(n, file);
    printf("getc %c ungetc %c", n, m);
    printf(" fgetc %c\n", fgetc(file));
    n = fgetpos(file, &position);
    printf("fgetpos %d %d\n", n, position);
    block[4] = 0;
    n = fread(block, 1, 4, file);
    printf("fread %d %s\n", n, block);
    printf("fsetpos %d\n", fsetpos(file, &position));
    block[8] = 0;
    n = fread(block, 1, 12, file);
    printf("fread %d %s\n", n, block);
    n = fgetc(file);
    printf("end %d %d %d\n", n, feof(file) != 0, ferror(file));
    clearerr(file);
    printf("clearerr %d\n", feof(file));
    rewind(file);
    printf("rewind %c\n", fgetc(file));
    fseek(file, -3, SEEK_END);
    fgets(line, 64, file);
    printf("fseek %s ftell %d\n", line, ftell(file));
    fseek(file, 2, SEEK_SET);
    fseek(file, 1, SEEK_CUR);
    printf("fseek %c\n", fgetc(file));
    fclose(file);

    printf("rename %d\n", rename(name, moved));
    printf("gone %d\n", fopen(name, "r") == NULL);
    printf("remove %d\n", remove(moved));
    printf("gone %d\n", fopen(moved, "r") == NULL);
    printf("remove again %d\n", remove(moved));

    file = tmpfile();
    fputs("scratch", file);
    rewind(file);
    printf("tmpfile %s\n", fgets(line, 64, file));
    fclose(file);
    return 0;
}
