// A condition with no expression in it.
int main() {
    if ()
        return 1;
    return 0;
}
