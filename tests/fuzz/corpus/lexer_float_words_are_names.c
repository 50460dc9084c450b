// Without floating types, "double" and "float" are ordinary names.

int main() {
    int double = 2;
    int float = 3;
    printf("%d\n", double * float);
    return 0;
}
