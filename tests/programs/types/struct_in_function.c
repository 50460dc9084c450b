/* Struct bodies are only read at global level. */
int main() {
    struct local { int a; } l;
    return 0;
}
