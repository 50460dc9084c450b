/* Declarations: lists with and without a trailing comma, declarators read left to right,
   declarations met again in a loop, statics, struct tags, and void parameters. */

int a[3] = {1, 2, 3};
char b[4] = {'x', 'y', 'z', 0,};
struct point { int x; int y; };
struct point origin;

int counter() {
    static int n = 5;
    n++;
    return n;
}

int initialisations;
int bump() {
    initialisations++;
    return 10;
}
int staticFromCall() {
    static int s = bump();
    return s++;
}

int noParameters(void) { return 4; }

int main() {
    int x = 1, y = x + 1, z;
    z = x + y;
    printf("a = %d %d %d, b = %s\n", a[0], a[1], a[2], b);
    printf("x = %d, y = %d, z = %d\n", x, y, z);
    int i, total = 0;
    for (i = 0; i < 4; i++) {
        int square = i * i;
        total = total + square;
    }
    printf("declared in a loop: total = %d\n", total);
    int first = counter();
    printf("static: %d then %d\n", first, counter());
    first = staticFromCall();
    int second = staticFromCall();
    printf("static from a call: %d, %d, initialised %d time(s)\n", first, second, initialisations);
    origin.y = 3;
    printf("struct tag: %d, void parameter list: %d\n", origin.x + origin.y, noParameters());
    return 0;
}
