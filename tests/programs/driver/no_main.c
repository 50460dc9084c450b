/* Declares one int at file level and defines no main. */
int x;
