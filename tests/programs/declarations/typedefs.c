/* typedef names: global ones, local ones of a function body (usable by the declarations after
   them in that body, also on every pass of a loop, after a return and after a goto passed
   them), and local names that do not leak out. */
#include <stdio.h>

typedef int number;
typedef struct pair { int left; int right; } pair;

typedef struct tagged { int v; };

number twice(number v) { return v * 2; }

int localTypedef() {
    typedef char letter;
    letter c = 300;
    letter *p = &c;
    letter word[3] = {'o', 'k', 0};
    printf("local typedef: %d %s\n", *p, word);
    return c;
}

int typedefInLoop() {
    int i, sum = 0;
    for (i = 0; i < 3; i++) {
        typedef int step;
        step s = i * 10, t = 1;
        sum = sum + s + t;
    }
    return sum;
}

int early(int n) {
    if (n)
        return 1;
    typedef int late;
    late v = 2;
    return v;
}

int afterGoto() {
    goto there;
    typedef int counted;
there:
    counted k = 4;
    return k;
}

int main() {
    pair p;
    p.left = twice(3);
    p.right = sizeof(pair);
    struct tagged t;
    t.v = 9;
    printf("global typedefs: %d %d %d\n", p.left, p.right, t.v);
    localTypedef();
    printf("typedef in a loop: %d\n", typedefInLoop());
    printf("typedef after a return: %d %d\n", early(1), early(0));
    printf("typedef passed by a goto: %d\n", afterGoto());
    int letter = 5;
    printf("local name gone after the call: %d\n", letter);
    return 0;
}
