// A pointer does not convert to an int without a cast.
int x;
int *p;

int main() {
    p = &x;
    x = p;
    return 0;
}
