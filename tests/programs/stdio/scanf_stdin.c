// scanf and getchar share the host's standard input; both end with EOF.
#include <stdio.h>

int main() {
    int value;
    int sum = 0;
    int count = 0;
    while (scanf("%d", &value) == 1) {
        sum += value;
        count++;
    }
    printf("%d numbers, sum %d\n", count, sum);
    printf("%c", getchar());
    printf("%d\n", getchar());
    printf("%d %d\n", getchar(), scanf("%d", &value));
    printf("%d\n", EOF);
    return 0;
}
