/* In the integer-only build "double" is an ordinary name and begins no declaration. */
double d;
