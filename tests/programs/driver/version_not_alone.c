// --version after a file is a file name, as any other argument there.
int main() { return 0; }
