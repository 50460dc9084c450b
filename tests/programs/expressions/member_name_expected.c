// "." must be followed by a member name.
struct pt { int x; int y; };
struct pt pt;
int x;

int main() {
    x = pt.;
    return 0;
}
