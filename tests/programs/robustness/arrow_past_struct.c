// "->" through a pointer stepped past the struct it pointed at.
struct node {
    int value;
    struct node *next;
};

int main() {
    struct node n;
    struct node *p = &n;
    p = p + 1;
    p->value = 3;
    return 0;
}
