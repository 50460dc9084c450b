/* string.h: the computed rows (strlen, memcmp exactly -1/0/1) at their edges and the
   forwarded rows on representative inputs; NULL defined once by stdlib.h and string.h. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

char *lengthTexts[4] = {"", "a", "abc", "tab\there"};
/* Bytes compare as unsigned: "\200" is 128 and so above "\001". Row 4 differs only in its third
   byte, beyond its count of 2, and row 5 compares no bytes; both are equal. */
char *leftBytes[6] = {"ab", "ac", "ab", "\200", "abc", "x"};
char *rightBytes[6] = {"ac", "ab", "ab", "\001", "abd", "y"};
int byteCounts[6] = {2, 2, 2, 1, 2, 0};

int main() {
    char buffer[32];
    char tokens[32];
    char *piece;
    char *copy;
    int i;

    for (i = 0; i < 4; i++)
        printf("strlen(\"%s\") = %d\n", lengthTexts[i], strlen(lengthTexts[i]));
    printf("strlen with an embedded NUL = %d\n", strlen("ab\0cd"));
    for (i = 0; i < 6; i++)
        printf("memcmp #%d over %d = %d\n", i, byteCounts[i], memcmp(leftBytes[i], rightBytes[i], byteCounts[i]));

    strcpy(buffer, "hello");
    strcat(buffer, ", world");
    /* The limit of 1 takes a single "!", giving "hello, world!" with 13 characters. */
    strncat(buffer, "!!!", 1);
    printf("%s (%d)\n", buffer, strlen(buffer));
    printf("strchr %s, strrchr %s, index %s, rindex %s\n", strchr(buffer, 'o'), strrchr(buffer, 'o'),
           index(buffer, 'l'), rindex(buffer, 'l'));
    printf("strchr missing is NULL: %d\n", strchr(buffer, 'z') == NULL);
    printf("strstr %s, strpbrk %s, memchr %s\n", strstr(buffer, "wor"), strpbrk(buffer, " ,"),
           memchr(buffer, 'w', 12));
    printf("strspn %d, strcspn %d\n", strspn("aabbc", "ab"), strcspn("hello, world", ", "));
    printf("strcmp signs: %d %d %d\n", strcmp("abc", "abd") < 0, strcmp("abc", "abc") == 0, strcmp("b", "a") > 0);
    printf("strncmp equal prefix: %d, strcoll: %d\n", strncmp("abcx", "abcy", 3), strcoll("same", "same"));

    memset(buffer, '-', 5);
    /* memset writes no terminator; without this one the old ", world!" would still follow the
       dashes. */
    buffer[5] = 0;
    printf("memset: %s\n", buffer);
    strcpy(buffer, "0123456789");
    /* Source and destination overlap, which memcpy does not allow. Bytes 0 to 4 land at 2 to 6,
       turning "0123456789" into "0101234789". */
    memmove(&buffer[2], buffer, 5);
    printf("memmove overlapping: %s\n", buffer);
    memcpy(buffer, "ab", 2);
    printf("memcpy: %s\n", buffer);
    /* The two characters are followed by zeros up to the count of 5, so buffer[4] is 0. */
    strncpy(buffer, "xy", 5);
    printf("strncpy pads: %s %d\n", buffer, buffer[4]);
    printf("strxfrm length: %d\n", strxfrm(buffer, "sort", 32));

    /* strtok writes terminators into its text, hence a writable array. The double space counts as
       one separator, so three tokens come out. */
    strcpy(tokens, "one two  three");
    piece = strtok(tokens, " ");
    while (piece != NULL) {
        printf("token [%s]\n", piece);
        piece = strtok(NULL, " ");
    }

    copy = strdup("duplicate");
    copy[0] = 'D';
    printf("strdup: %s\n", copy);
    /* strdup allocates its copy with malloc, so the caller frees it. */
    free(copy);
    printf("strerror is a text: %d\n", strlen(strerror(2)) > 0);
    printf("NULL = %d\n", NULL);
    return 0;
}
