/* Does nothing except end main with the value 3. */
int main() { return 3; }
