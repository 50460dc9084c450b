/* Prints from the top level, then defines a main that returns 9. */
printf("top level\n");
int main() { printf("main\n"); return 9; }
