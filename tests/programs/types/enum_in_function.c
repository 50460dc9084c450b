/* Enum bodies are only read at global level. */
int main() {
    enum power { ON, OFF } state;
    return 0;
}
