/* Passes an enum value through a call, typedefs and a pointer. */
enum colour { red, green = 5, blue };
typedef int number;
typedef number *number_pointer;
enum colour pick(int i) { return i ? blue : red; }
int main() {
    enum colour c = pick(1);
    /* blue follows green's 5, so this is 6 + 5 = 11. */
    number n = c + green;
    number_pointer p = &n;
    static int calls;
    calls++;
    return *p + calls;
}
