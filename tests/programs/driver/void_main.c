/* Gives main a void type and an empty body. */
void main() { }
