/* No block scope: a second declaration of a name in one call is an error. */
int main() {
    int i;
    if (1) {
        int i;
    }
    return 0;
}
