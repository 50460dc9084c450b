/* Counts calls in a static local, then defines and deletes a global. */
int counter() { static int n = 0; n++; return n; }
int main() {
    int i;
    int total = 0;
    for (i = 0; i < 5; i++) total += counter();
    { int inner = 3; total += inner; }
    /* The sixth call, so 6. */
    return counter();
}
int gone = 1;
delete gone;
