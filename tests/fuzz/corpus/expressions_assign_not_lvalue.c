// The general assignment wants an lvalue: a struct returned by a call is not one.
struct pt { int x; int y; };
struct pt pt;

struct pt make() {
    return pt;
}

int main() {
    make() = pt;
    return 0;
}
