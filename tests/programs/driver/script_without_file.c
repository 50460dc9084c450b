// Not run: -r without a file prints the usage text with status 1.
int main() { return 0; }
