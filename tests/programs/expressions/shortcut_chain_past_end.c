// A statement whose value is a longer chain over a pointer's target, run on past the end of
// the array the pointer walks, is stopped at the first read past it.
int data[3];

int main() {
    int *p;
    int n, hash;
    data[0] = 1; data[1] = 2; data[2] = 3;
    hash = 0;
    p = data;
    for (n = 0; n < 4; n++) {
        hash = (hash * 31 + *p) % 1000003;
        p++;
    }
    return hash;
}
