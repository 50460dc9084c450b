// A type word right after a value.
int x;

int main() {
    x = x int;
    return 0;
}
