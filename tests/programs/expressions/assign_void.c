// A cast to void assigns to a void value, which takes nothing.
int x;

int main() {
    (void) x;
    return 0;
}
