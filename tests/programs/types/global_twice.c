/* One name, one global. */
int g;
int g;
