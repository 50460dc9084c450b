// A number that is not an lvalue takes no integer assignment.
int x;

int main() {
    x + 1 = 3;
    return 0;
}
