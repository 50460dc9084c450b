/* Runs switch fall-through, break and continue in loops, and a goto out of an endless loop. */
int classify(int n) {
    switch (n % 4) {
    case 0: return 10;
    case 1: n++;
    case 2: break;
    default: n = -n;
    }
    return n;
}
int main() {
    int i = 0, total = 0;
    while (i < 10) { if (i == 7) break; i++; if (i % 2) continue; total += classify(i); }
    /* total arrives as 14, so the body runs just once and leaves 13. */
    do { total--; } while (total > 50);
    for (;;) { total++; if (total > 60) goto done; }
done:
    return total > 0 ? total : -total;
}
