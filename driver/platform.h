// The seam to the host: reading source files, including headers, terminal lines behind a
// prompt, and the standard streams.
#pragma once
#include <cstdio>
#include "core/shared_strings.h"

extern FILE *StdinCell;
extern FILE *StdoutCell;
extern FILE *StderrCell;

char *ReadSourceFile(const char *path);
void RunSourceFile(const char *path);
// One line of interactive input behind the prompt, or null at the end of input; on a terminal the
// end met by the program's own reads is cleared first. Ctrl-C while it waits drops the line
// (interrupts.h).
char *ReadInputLine(char *buffer, int maxLength, const char *prompt);
void BindStandardStreams();
void IncludeHeader(SharedString name);
void IncludeAllRegistered();
