/* An #if whose operand is a global variable, not a macro. */
int g = 1;
#if g
#endif
