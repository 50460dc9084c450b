/* Defines the same function as parts/shadowed.h, so one program can include only one of them. */
char *shadowed() { return "from the current folder"; }
