/* switch: the search for a case or default, fall-through, break, and transfers that act on
   the statements around the switch. */
#include <stdio.h>

int calls;
/* Appends n as a decimal digit, so calls records the order of the cases run: 3 then 4 gives 34. */
int mark(int n) {
    calls = calls * 10 + n;
    return n;
}

int returnsBeforeSwitch() {
    return 1;
    switch (0) {
    case 0: mark(9);
    }
}

int main() {
    calls = 0;
    switch (2) {
    /* Passed over while a later label can still match: calls ends as 2, not 12. */
    default: mark(1);
    case 2: mark(2);
    }
    printf("default first, then case 2: %d\n", calls);

    calls = 0;
    switch (5) {
    case 1: mark(1);
    }
    printf("no match: %d\n", calls);

    calls = 0;
    switch (3) {
    case 1: mark(1);
    case 3: mark(3);
    case 4: mark(4); break;
    case 5: mark(5);
    }
    printf("fall through until break: %d\n", calls);

    calls = 0;
    switch (7) {
    case 1: mark(1);
    default: mark(8);
    }
    printf("default last: %d\n", calls);

    calls = 0;
    int i;
    for (i = 0; i < 2; i++) {
        switch (i) {
        /* Acts on the for: pass 0 skips mark(5), pass 1 matches no case and reaches it, giving 5. */
        case 0: continue;
        }
        mark(5);
    }
    printf("continue inside switch: %d\n", calls);

    calls = 0;
    printf("return before a switch: %d, %d\n", returnsBeforeSwitch(), calls);

    calls = 0;
    switch (2) {
    case 1:
        /* Switches on the outer value too, so entering it during the outer search would give 72
           instead of 2. */
        switch (2) {
        case 2: mark(7);
        }
    case 2: mark(2);
    }
    printf("nested switch in a passed case: %d\n", calls);

    calls = 0;
    switch (2) {
    case 1: mark(1); break;
    case 2:
        switch (1) {
        case 1: mark(3); break;
        case 2: mark(4);
        }
        mark(5);
    }
    printf("inner break ends the inner switch: %d\n", calls);

    calls = 0;
    /* Evaluating the value already records 2, then the matching case adds 6: 26. */
    switch (mark(2)) {
    case 1 + 1: mark(6);
    }
    printf("computed values: %d\n", calls);

    /* a search goes on into else-parts, not into then-parts */
    for (i = 4; i <= 5; i++) {
        calls = 0;
        switch (i) {
        case 1:
            if (1) {
            /* Not found for i = 4, so mark(6) is passed too and calls stays 0; i = 5 gives 56. */
            case 4: mark(4);
            } else {
            case 5: mark(5);
            }
            mark(6);
        }
        printf("case %d inside if: %d\n", i, calls);
    }
    return 0;
}
