/* Has main return 9 without printing anything. */
int main() { return 9; }
