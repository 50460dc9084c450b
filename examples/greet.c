#!/usr/bin/env -S tarvo -r
// A C script: its arguments follow the file, and argv[0] is the file itself.
// Run: tarvo -r examples/greet.c Ada Grace
// or, with tarvo on PATH (after cmake --install), as a command of its own (the file is
// executable): examples/greet.c Ada Grace
#include <stdio.h>

int main(int argc, char **argv) {
    int i;
    if (argc < 2) {
        printf("usage: %s NAME...\n", argv[0]);
        return 2;
    }
    for (i = 1; i < argc; i++)
        printf("Hello, %s!\n", argv[i]);
    return 0;
}
