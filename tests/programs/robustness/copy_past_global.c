// A copy through pointers that runs off the end of its global source array is stopped at the
// load past the end, inside the store.
char from[4];
char to[8];

int main() {
    char *p;
    char *q;
    int n;
    from[0] = 'a'; from[1] = 'b'; from[2] = 'c'; from[3] = 'd';
    p = from;
    q = to;
    for (n = 0; n < 6; n++) {
        *q = *p;
        q++;
        p++;
    }
    return 0;
}
