/* Tags of unnamed structs count from ^s0001 to ^s9999 and ^s0000, then repeat. */
int i;
for (i = 0; i < 10001; i++) {
    struct { int a; } x;
}
