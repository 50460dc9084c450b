/* crc: table-driven CRC-32 over a buffer filled by an xorshift generator; unsigned
   values, shifts, masks and xor in tight loops. tarvo shifts unsigned values right
   as signed ones, so every right shift is masked. */
#include <stdio.h>
#define REPS 1200
#define SIZE 4096

unsigned int table[256];
char buffer[SIZE];

void build()
{
    unsigned int c;
    int n, k;
    for (n = 0; n < 256; n++) {
        c = n;
        for (k = 0; k < 8; k++) {
            if (c & 1)
                c = 0xEDB88320 ^ ((c >> 1) & 0x7FFFFFFF);
            else
                c = (c >> 1) & 0x7FFFFFFF;
        }
        table[n] = c;
    }
}

unsigned int next(unsigned int x)
{
    x = x ^ (x << 13);
    x = x ^ ((x >> 17) & 0x7FFF);
    x = x ^ (x << 5);
    return x;
}

unsigned int crc32(char *p, int n)
{
    unsigned int crc;
    int i;
    crc = 0xFFFFFFFF;
    for (i = 0; i < n; i++)
        crc = table[(crc ^ p[i]) & 0xFF] ^ ((crc >> 8) & 0x00FFFFFF);
    return crc ^ 0xFFFFFFFF;
}

int main()
{
    unsigned int x, crc, mix;
    int rep, i, odd;
    build();
    x = 2463534242;
    mix = 0;
    odd = 0;
    for (rep = 0; rep < REPS; rep++) {
        for (i = 0; i < SIZE; i++) {
            x = next(x);
            buffer[i] = x & 0x7F;
        }
        crc = crc32(buffer, SIZE);
        if (crc & 1)
            odd++;
        mix = ((mix << 3) | ((mix >> 29) & 7)) ^ crc;
    }
    printf("crc: reps=%d odd=%d last=%x checksum=%x\n", REPS, odd, crc, mix);
    return 0;
}
