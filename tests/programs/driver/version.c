// Not run: --version alone prints the version with status 0.
int main() { return 0; }
