// The condition of "?" must be a number.
char *text;
int x;

int main() {
    text = "yes";
    x = text ? 1 : 2;
    return 0;
}
