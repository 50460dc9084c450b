# crc: table-driven CRC-32 over a buffer filled by an xorshift generator, with
# 32-bit wrap-around by masking (same algorithm and output as crc.c).
REPS = 1200
SIZE = 4096
MASK = 0xFFFFFFFF

table = [0] * 256
buffer = [0] * SIZE


def build():
    for n in range(256):
        c = n
        for k in range(8):
            if c & 1:
                c = 0xEDB88320 ^ (c >> 1)
            else:
                c = c >> 1
        table[n] = c


def next_value(x):
    x = x ^ ((x << 13) & MASK)
    x = x ^ (x >> 17)
    x = x ^ ((x << 5) & MASK)
    return x


def crc32(p, n):
    crc = 0xFFFFFFFF
    for i in range(n):
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8)
    return crc ^ 0xFFFFFFFF


def main():
    build()
    x = 2463534242
    mix = 0
    odd = 0
    crc = 0
    for rep in range(REPS):
        for i in range(SIZE):
            x = next_value(x)
            buffer[i] = x & 0x7F
        crc = crc32(buffer, SIZE)
        if crc & 1:
            odd += 1
        mix = (((mix << 3) & MASK) | (mix >> 29)) ^ crc
    print("crc: reps=%d odd=%d last=%x checksum=%x" % (REPS, odd, crc, mix))


main()
