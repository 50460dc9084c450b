// A member name the struct does not have.
struct pt { int x; int y; };
struct pt pt;

int main() {
    pt.z = 1;
    return 0;
}
