// The seam to the host: reading source files, including headers, terminal lines behind a
// prompt, and the standard streams.
#pragma once
#include <cstdio>
#include "core/shared_strings.h"

struct ParserCursor;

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
// A registered header once, else a source file read and run; an unreadable file is reported at
// the cursor (the #include line), or without a place when the cursor is null.
void IncludeHeader(ParserCursor *cursor, SharedString name);
void IncludeAllRegistered();
