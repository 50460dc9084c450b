// A condition must be a number: a pointer is not one.
char *text;

int main() {
    text = "yes";
    if (text)
        return 1;
    return 0;
}
