/* Member names are unique within one struct. */
struct pair {
    int a;
    char a;
};
