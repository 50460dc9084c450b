// Conditional sections: names of globals and macros (not locals), values 0 to 255 given
// directly or as the first token of a macro body, nesting, and #else.
#define ONE 1
#define ZERO 0
#define LETTER 'a' + 1

int shown;

#ifdef shown
int global_branch = 1;
#else
int global_branch = 2;
#endif

int main() {
    int local;
#ifdef local
    printf("locals count\n");
#else
    printf("locals do not count\n");
#endif
    printf("global branch %d\n", global_branch);
#ifndef ONE
    printf("wrong\n");
#endif
#if ONE
    printf("macro one\n");
#endif
#if ZERO
    printf("wrong\n");
#else
    printf("macro zero\n");
#endif
#if 0
#if 1
    printf("wrong\n");
#else
    printf("wrong\n");
#endif
    printf("wrong\n");
#else
    printf("outer else\n");
#endif
#if LETTER
    printf("character literal body\n");
#endif
#if 255
#if '\0'
    printf("wrong\n");
#endif
    printf("255 and nul\n");
#endif
    return 0;
}
