// Two operands in a row.
int x;
int y;

int main() {
    x = y x;
    return 0;
}
