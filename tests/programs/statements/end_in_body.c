/* A file that ends inside a function body. */
int main() {
    return 0;
