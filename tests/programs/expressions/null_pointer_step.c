// Stepping a null pointer.
int *p;

int main() {
    p++;
    return 0;
}
