// A negative index before a global array.
int g[4];

int main() {
    return g[-1];
}
