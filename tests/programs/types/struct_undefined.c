/* A struct must have its body before it is used, even behind a pointer. */
int n;
struct later *p;
struct later { int v; };
