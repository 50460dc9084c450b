// A local array used through a pointer after its call has returned.
int *escape() {
    int local[3];
    int *p = local;
    return p;
}

int main() {
    int *p = escape();
    *p = 7;
    return *p;
}
