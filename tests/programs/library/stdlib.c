/* stdlib.h: abs and labs at the edges of two's complement, the conversions with their end
   pointers and the 32-bit range of strtol and strtoul, the host heap, the generator and the
   environment. */
#include <stdio.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

/* The smallest int is written as a difference because 2147483648 does not fit a 32-bit int; it has
   no positive counterpart there either. */
int absoluteCases[5] = {-7, 7, 0, -2147483647, -2147483647 - 1};
char *longTexts[6] = {"42", "  -17xyz", "0x1F", "2147483647", "9999999999", "-9999999999"};
/* Paired with longTexts by index: base 16 accepts the 0x prefix, so "0x1F" reads as 31. */
int longBases[6] = {10, 10, 16, 10, 10, 10};
char *unsignedTexts[4] = {"4294967295", "-1", "4294967296", "12abc"};

int main() {
    char *end;
    char *memory;
    int *numbers;
    int i;
    int first;
    int value;

    for (i = 0; i < 5; i++)
        printf("abs(%d) = %d, labs = %d\n", absoluteCases[i], abs(absoluteCases[i]), labs(absoluteCases[i]));
    printf("labs(5) = %d\n", labs(5));

    printf("atoi %d %d, atol %d\n", atoi("123"), atoi(" -45 "), atol("678"));
    for (i = 0; i < 6; i++) {
        /* A successful strtol leaves errno as it was, so without this reset the ERANGE of one row
           would show in the next. */
        errno = 0;
        value = strtol(longTexts[i], &end, longBases[i]);
        printf("strtol(\"%s\", %d) = %d, rest \"%s\", ERANGE %d\n", longTexts[i], longBases[i], value, end,
               errno == ERANGE);
    }
    for (i = 0; i < 4; i++) {
        errno = 0;
        value = strtoul(unsignedTexts[i], &end, 10);
        /* Printed with %u because 4294967295 does not fit a signed 32-bit int. */
        printf("strtoul(\"%s\") = %u, rest \"%s\", ERANGE %d\n", unsignedTexts[i], value, end, errno == ERANGE);
    }
    /* In base 8, "77" is 7 * 8 + 7 = 63. */
    printf("strtol without end pointer: %d\n", strtol("77", NULL, 8));

    memory = malloc(10);
    printf("malloc is not NULL: %d\n", memory != NULL);
    strcpy(memory, "heap");
    /* The block may move, so the result replaces the old pointer. */
    memory = realloc(memory, 100);
    printf("realloc keeps: %s\n", memory);
    free(memory);
    numbers = calloc(4, sizeof(int));
    printf("calloc zeroes: %d %d\n", numbers[0], numbers[3]);
    free(numbers);

    srand(7);
    first = rand();
    srand(7);
    printf("srand repeats the sequence: %d, rand is not negative: %d\n", rand() == first, first >= 0);

    printf("getenv of an unset name is NULL: %d\n", getenv("TARVO_SURELY_UNSET_NAME") == NULL);
    printf("getenv PATH is set: %d\n", getenv("PATH") != NULL);
    /* On POSIX hosts the exit code sits in the status's second byte: 3 comes back as 768, and 768
       / 256 is 3. */
    printf("system exit status: %d\n", system("exit 3") / 256);
    return 0;
}
