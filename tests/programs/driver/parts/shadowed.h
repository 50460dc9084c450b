/* The text differs from the other shadowed.h, so printing it shows which was included. */
char *shadowed() { return "from parts"; }
