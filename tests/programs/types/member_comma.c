/* One declarator per member declaration. */
struct pair {
    int a, b;
};
