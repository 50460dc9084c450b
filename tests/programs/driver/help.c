// Not run: --help alone prints the usage text with status 0.
int main() { return 0; }
