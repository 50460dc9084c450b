// "*" on a null pointer.
int *p;
int x;

int main() {
    x = *p;
    return 0;
}
