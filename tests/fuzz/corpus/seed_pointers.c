/* Swaps the array's ends through pointers, then moves p by way of pp. */
int values[5] = {1, 2, 3, 4, 5};
int *last(int *p, int n) { return p + n - 1; }
void swap(int *x, int *y) { int t = *x; *x = *y; *y = t; }
int main() {
    int *p = values;
    int *q = last(values, 5);
    int **pp = &p;
    swap(p, q);
    (*pp)++;
    /* p now points at values[1], so the distance is 3 elements, not bytes. */
    int distance = q - p;
    char *bytes = "abcdef";
    return distance + **pp + values[0] + bytes[3] + (p == q) + (p != 0);
}
