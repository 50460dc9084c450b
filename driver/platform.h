// The seam to the host: reading source files, including headers, terminal lines behind a
// prompt, the standard streams, and leaving the running program through the exit point.
#pragma once
#include <cstdio>
#include "core/shared_strings.h"

// Thrown by ExitInterpreter; caught by the driver and by the interactive loop.
struct ExitPoint {
    int Status;
};

extern FILE *StdinCell;
extern FILE *StdoutCell;
extern FILE *StderrCell;

char *ReadSourceFile(const char *path);
void RunSourceFile(const char *path);
char *ReadInputLine(char *buffer, int maxLength, const char *prompt);
[[noreturn]] void ExitInterpreter(int status);
void BindStandardStreams();
void IncludeHeader(SharedString name);
void IncludeAllRegistered();
