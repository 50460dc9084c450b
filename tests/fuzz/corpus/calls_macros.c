/* Macros: with parameters the arguments are evaluated once, like function arguments, and the
   result is a number (a double, an int in the integer-only build); without parameters the body
   is evaluated in place, where it sees the caller's locals. A '(' after a blank belongs to the
   body; a trailing comma in the parameter list adds no parameter. */

#define SQ(x) ((x)*(x))
#define ADD(a, b) ((a) + (b))
#define LIMIT 7
#define NOPARAMS (1 + 2)
#define NESTED(x) SQ(ADD(x, 1))
#define SPACED (i * 2)
#define FIRST(a,) (a)

int main() {
    int i = 3;
    int half = SQ(3) / 2 * 2;
    printf("SQ(3) / 2 * 2 = %d\n", half);
    int n = SQ(i++);
    printf("SQ(i++) = %d, i = %d\n", n, i);
    n = ADD(LIMIT, NOPARAMS);
    printf("ADD(LIMIT, NOPARAMS) = %d\n", n);
    n = NESTED(2);
    printf("NESTED(2) = %d\n", n);
    printf("SPACED = %d\n", SPACED);
    n = FIRST(5);
    printf("FIRST(5) = %d\n", n);
    return 0;
}
