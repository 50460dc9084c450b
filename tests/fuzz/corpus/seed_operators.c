/* Combines the integer operators, compound assignments and mixed integer types in one result. */
int main() {
    int a = 7, b = 3;
    unsigned int u = 4000000000;
    long l = 0x7fffffff;
    short s = -5;
    char c = 200;
    int r = a / b + a % b + (a << 2) + (a >> 1) + (a & b) + (a | b) + (a ^ b) + ~a + !a + -a;
    r += (a < b) + (a <= b) + (a > b) + (a >= b) + (a == b) + (a != b) + (a && b) + (a || b);
    /* From 7, a becomes 8, 6, 18, 9, 4, 8, 4, 4, 12 and 15. */
    a += 1; a -= 2; a *= 3; a /= 2; a %= 5; a <<= 1; a >>= 1; a &= 7; a |= 8; a ^= 3;
    u = u + 1000000000;
    l = l + 1;
    return r + a + (int)u + (int)l + s + c + b;
}
