/* stdbool.h: bool is an int, true and false are 1 and 0. */
#include <stdio.h>
#include <stdbool.h>

bool isEven(int n) { return n % 2 == 0; }

int main() {
    bool flag = true;
    printf("true %d, false %d, defined %d\n", true, false, __bool_true_false_are_defined);
    printf("flag %d, sizeof(bool) %d\n", flag, sizeof(bool));
    flag = isEven(3);
    printf("isEven(3) %d, isEven(4) == true %d\n", flag, isEven(4) == true);
    return 0;
}
