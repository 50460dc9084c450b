/*
 * A file-scope character literal with two characters between its quotes.
 */
#include <stdio.h>
char c = 'xy';
