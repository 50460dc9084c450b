// A literal right after a value.
int x;

int main() {
    x = 1 2;
    return 0;
}
