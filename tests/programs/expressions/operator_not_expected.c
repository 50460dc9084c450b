// An operator that cannot stand where a value is expected.
int x;

int main() {
    x = / 2;
    return 0;
}
