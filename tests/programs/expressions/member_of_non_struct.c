// "->" on something that is not a pointer to a struct.
int x;
int *p;

int main() {
    p = &x;
    x = p->y;
    return 0;
}
