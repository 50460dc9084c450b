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
char *ReadInputLine(char *buffer, int maxLength, const char *prompt);
void BindStandardStreams();
void IncludeHeader(SharedString name);
void IncludeAllRegistered();
