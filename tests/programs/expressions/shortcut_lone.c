/* Lone names of pointer, array, struct and double variables as whole expressions: arguments,
   results and values that are kept as the variable itself. */
#include <stdio.h>
#include <string.h>

struct pair { int a; int b; };

char text[16];
struct pair kept;

int sum(struct pair p) { return p.a + p.b; }
char *same(char *p) { return p; }
double twice(double d) { return d * 2; }
struct pair swapped(struct pair p) { struct pair q; q.a = p.b; q.b = p.a; return q; }

int main()
{
    char *p;
    double d;
    struct pair s;
    strcpy(text, "lone");
    p = text;
    d = 1.25;
    s.a = 3;
    s.b = 4;
    printf("%s %d %s %d\n", text, strlen(p), same(p), sum(s));
    printf("%.2f %.2f\n", d, twice(d));
    kept = swapped(s);
    printf("%d %d %d\n", kept.a, kept.b, sum(kept));
    printf("%s\n",
           p
    );
    return 0;
}
