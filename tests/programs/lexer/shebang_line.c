#!/usr/bin/env -S tarvo -r
/* The first line names the interpreter of an executable script: it is skipped like a comment
   and still counted, so the report below names line 7. */
#include <stdio.h>
int main() {
    printf("ran\n");
    return 2 +;
}
