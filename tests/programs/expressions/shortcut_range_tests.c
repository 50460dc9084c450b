// Range tests of a pointer's target on both sides of "&&" or "||" (*p >= '0' && *p <= '9'),
// read as conditions and int arguments: literal, name and macro bounds, operators of other
// levels (also of levels below the "&&" or "||", which group otherwise), forms that only look
// alike (another pointer, a longer chain, a line end after the operator), a division by zero
// in a half that is not evaluated, and at the end one that is, reported there.
#include <stdio.h>

#define LOW 'c'
#define HIGH 'x'

char text[40];
int nums[6];

int Flag(int value) { return value; }

int main() {
    char *p;
    char *q;
    int *r;
    int lo, hi, zero, i;
    int counts[14];
    sprintf(text, "a1b2-Z9 zq_m7%s", "CxY.");
    lo = 'b';
    hi = 'q';
    zero = 0;
    for (i = 0; i < 14; i++)
        counts[i] = 0;
    p = text;
    q = &text[1];
    while (*p != 0) {
        if (*p >= '0' && *p <= '9')
            counts[0]++;
        if (*p < 'a' || *p > 'z')
            counts[1]++;
        if (*p == lo || *p == hi)
            counts[2]++;
        if (*p >= LOW && *p <= HIGH)
            counts[3]++;
        if (*p & 1 && *p > 'm')
            counts[4]++;
        if (*p - 'a' && *p + 1 != 'c')
            counts[5]++;
        if (*p > 'a' && *q > 'a')
            counts[6]++;
        if (*p > '0' && *p < 'z' && lo)
            counts[7]++;
        if (*p >= 'A' &&
            *p <= 'Z')
            counts[8]++;
        if (*p == 0 && *p / zero)
            counts[9]++;
        if (*p != 0 || *p % zero)
            counts[10]++;
        counts[11] += Flag(*p >= 'a' && *p <= 'z');
        if (*p || 0 && *p == 'x')
            counts[12]++;
        if (*p == 'a' && *p || 1)
            counts[13]++;
        p++;
        if (*q != 0)
            q++;
    }
    for (i = 0; i < 14; i++)
        printf("%d ", counts[i]);
    printf("\n");
    nums[0] = -7;
    nums[1] = 3;
    nums[2] = 12;
    nums[3] = -1;
    nums[4] = 5;
    lo = -2;
    hi = 6;
    i = 0;
    r = nums;
    while (*r != 5) {
        if (*r > lo && *r < hi)
            i = i * 10 + *r;
        r++;
    }
    printf("%d\n", i);
    p = text;
    if (*p > 0 && *p / zero)
        printf("not reached\n");
    return 0;
}
