/* Ends main at once with 7, a nonzero result. */
int main() { return 7; }
