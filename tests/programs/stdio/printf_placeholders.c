// What a conversion without a usable argument writes ("XXX"), "%n", "*" widths and precisions,
// length modifiers reduced to the value passed, over-long and unfinished conversions.
#include <stdio.h>

struct pair {
    int first;
    int second;
};

int main() {
    char *text = "str";
    int counts[2];
    int count;
    int written;
    struct pair both;
    both.first = 1;
    both.second = 2;
    printf("[%d]\n");
    printf("[%d %d]\n", 1);
    printf("[%d|%s|%p|%s|%d]\n", text, 5, 5, counts, both);
    written = printf("[%d]\n");
    printf("%d\n", written);

    printf("abc%n|\n", &count);
    printf("%d\n", count);
    printf("ab%n|\n", counts);
    printf("%d\n", counts[0]);
    printf("x%n|\n");
    printf("x%n%d|\n", text, 7);

    // 70000 does not fit a short nor 300 a char, so the output shows whether the modifier or the
    // passed value decides.
    printf("[%ld %lld %hd %hhd %lu %zu %jd %td %lx]\n", 1, 2, 70000, 300, 3, 4, 5, 6, 255);
    printf("[%*d|%-*d|%.*d|%*.*d]\n", 5, 1, 4, 2, 3, 3, 6, 2, 4);
    // By the C rules a width of -4 means left-justified in 4 columns, a precision of -1 counts as
    // none, and a precision of 2 cuts the string to "ab".
    printf("[%*d|%.*d|%.*s]\n", -4, 9, -1, 9, 2, "abcdef");
    printf("[%*d]\n", 3);
    printf("[%*d|%d]\n", text, 3, 8);
    printf("[%1$d|%5%|%ly|%d]\n", 5, 6);
    // One dash longer than the conversion in the next call, so the pair straddles the accepted
    // length.
    printf("[%-------------------------------------------------------------------------------d|%d]\n", 1, 2);
    printf("[%------------------------------------------------------------------------------d|%d]\n", 1, 2);
    printf("[%d]%", 1);
    printf("\n");
    printf("tail%5");
    printf("\n");
    return 0;
}
