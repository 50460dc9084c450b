// "&" needs an lvalue.
int x;
int *p;

int main() {
    p = &(x + 1);
    return 0;
}
