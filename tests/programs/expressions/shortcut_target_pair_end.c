// A walk that runs off the end of its array is stopped at the first read past it, in the
// condition, as before.
int data[3];

int main() {
    int *p;
    int n;
    data[0] = 1; data[1] = 2; data[2] = 3;
    n = 0;
    for (p = data; *p > 0; p++)
        n++;
    return n;
}
