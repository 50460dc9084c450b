/* Uses macros as values, in conditionals and with arguments. */
#define LIMIT 10
#define SQUARE(x) ((x) * (x))
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#ifdef LIMIT
int limit = LIMIT;
#else
int limit = 0;
#endif
#if LIMIT
int big = 1;
#else
int big = 2;
#endif
#undef LIMIT
/* LIMIT is undefined by now, but limit kept its 10: 9 + 10 = 19. */
int main() { return SQUARE(3) + MAX(limit, big); }
