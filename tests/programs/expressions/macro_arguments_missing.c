// A macro with parameters used without arguments; reported at its body.
#define SQUARE(v) ((v) * (v))
int x;

int main() {
    x = SQUARE + 1;
    return 0;
}
