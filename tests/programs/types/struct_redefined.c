/* A second body for the same tag. */
struct point { int x; int y; };
struct point { int z; };
