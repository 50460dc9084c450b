/* A lone struct name as an argument that cannot convert: the report points after it, on the line
   of the token that ends it. */
#include <string.h>
struct pair { int a; int b; };
int main()
{
    struct pair s;
    s.a = 1;
    return strlen(s
    );
}
