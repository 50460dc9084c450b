/* A struct cannot hold itself by value, only through a pointer. */
struct node {
    struct node *next;
    struct node copy;
};
