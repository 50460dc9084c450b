// An operator left without its right operand.
int x;

int main() {
    x = 1 +;
    return 0;
}
