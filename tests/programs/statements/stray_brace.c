/* A stray "}" at the top level of a file. */
int x;
}
