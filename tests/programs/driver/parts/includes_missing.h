/* A declaration ahead of the #include keeps that directive off the file's first line. */
int before;
#include "no_such_header.h"
