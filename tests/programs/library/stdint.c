/* stdint.h's exact-width types: their widths, their limits and wrap-around at both ends. */
#include <stdio.h>
#include <stdint.h>

int main() {
    printf("sizes: %d %d %d %d %d\n", sizeof(int16_t), sizeof(uint16_t), sizeof(int32_t), sizeof(uint32_t),
           sizeof(uint8_t));
    printf("limits: %d %d %d %d %d %u %d\n", INT16_MIN, INT16_MAX, UINT16_MAX, INT32_MIN, INT32_MAX, UINT32_MAX,
           UINT8_MAX);
    int16_t small = INT16_MAX;
    small++;
    /* Stepping below zero lands on the unsigned maximum: 0 - 1 is stored as 65535, which %d still
       prints as positive. */
    uint16_t word = 0;
    word--;
    int32_t number = INT32_MIN;
    number--;
    uint32_t all = UINT32_MAX;
    all++;
    uint8_t byte = UINT8_MAX;
    byte++;
    /* 256 needs nine bits, so its element keeps the low eight and prints as 0, while 250 and 255
       fit unchanged. */
    uint8_t bytes[3] = {250, 255, 256};
    printf("wrapped: %d %d %d %u %d\n", small, word, number, all, byte);
    printf("bytes: %d %d %d, array of 3: %d\n", bytes[0], bytes[1], bytes[2], sizeof bytes);
    return 0;
}
