/* Recurses once, twice and with a recursive call as an argument, each function ended by its base
   cases. */
int fib(int n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }
int fact(int n) { if (n <= 1) return 1; return n * fact(n - 1); }
int ackermann(int m, int n) {
    if (m == 0) return n + 1;
    if (n == 0) return ackermann(m - 1, 1);
    return ackermann(m - 1, ackermann(m, n - 1));
}
/* 55 + 120 + 7 = 182. */
int main() { return fib(10) + fact(5) + ackermann(2, 2); }
