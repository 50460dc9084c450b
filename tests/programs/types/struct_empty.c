/* A body needs at least one member. */
int n;
struct nothing { };
