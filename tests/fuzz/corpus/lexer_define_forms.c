// A '(' right after the macro name opens a parameter list; after a blank it belongs to the body.
#define TWICE(x) ((x) * 2)
#define THREE (3)

int main() {
    printf("%d %d\n", TWICE(4), THREE);
    return 0;
}
