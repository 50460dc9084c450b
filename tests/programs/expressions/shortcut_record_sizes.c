// Record copies of sizes from 7 to 17 bytes and a larger one: every byte arrives, the neighbours
// stay, and a copy between records that overlap (members of a union) moves as memmove does, both
// ways.
#include <stdio.h>

struct b7 { char c[7]; };
struct b8 { char c[8]; };
struct b9 { char c[9]; };
struct b15 { char c[15]; };
struct b16 { char c[16]; };
struct b17 { char c[17]; };
struct b40 { char c[40]; };
struct ov { char c[12]; };
struct shifted { char pad[5]; struct ov o; };
union overlap {
    struct ov at0;
    struct shifted at5;
    char c[20];
};

struct b7 s7[3];
struct b8 s8[3];
struct b9 s9[3];
struct b15 s15[3];
struct b16 s16[3];
struct b17 s17[3];
struct b40 s40[3];
union overlap u;

// The bytes of the three records of n bytes at p after the first was copied into the second.
void show(char *p, int n) {
    int i, sum;
    sum = 0;
    for (i = 0; i < 3 * n; i++)
        sum = (sum * 3 + p[i]) % 100003;
    printf("%d %d %d %d %d\n", n, p[n], p[2 * n - 1], p[2 * n], sum);
}

// Distinct bytes in the three records of n bytes at p.
void fill(char *p, int n) {
    int i;
    for (i = 0; i < 3 * n; i++)
        p[i] = i + 1;
}

int main() {
    int i;
    i = 0;
    fill(s7[0].c, 7);
    s7[i + 1] = s7[i];
    show(s7[0].c, 7);
    fill(s8[0].c, 8);
    s8[i + 1] = s8[i];
    show(s8[0].c, 8);
    fill(s9[0].c, 9);
    s9[i + 1] = s9[i];
    show(s9[0].c, 9);
    fill(s15[0].c, 15);
    s15[i + 1] = s15[i];
    show(s15[0].c, 15);
    fill(s16[0].c, 16);
    s16[i + 1] = s16[i];
    show(s16[0].c, 16);
    fill(s17[0].c, 17);
    s17[i + 1] = s17[i];
    show(s17[0].c, 17);
    fill(s40[0].c, 40);
    s40[i + 1] = s40[i];
    show(s40[0].c, 40);
    for (i = 0; i < 20; i++)
        u.c[i] = i;
    u.at5.o = u.at0;
    printf("%d %d %d %d\n", u.c[4], u.c[5], u.c[16], u.c[17]);
    for (i = 0; i < 20; i++)
        u.c[i] = i;
    u.at0 = u.at5.o;
    printf("%d %d %d %d\n", u.c[0], u.c[7], u.c[11], u.c[12]);
    return 0;
}
