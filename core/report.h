// Fatal error reports in one layout (source line, caret, "file:line: message"), the exit point
// through which every report and exit() leaves the running program, and the interpreter's own
// console printer with its "%t" type directive. Every unit reports through this header, so it
// sits at the bottom: the cursor, scanner and type it takes are opaque here, and the units that
// define them supply their places and type names (lexer/cursor_reports.cpp,
// types/type_names.cpp). Tested in tests/unit/errors_test.cpp.
#pragma once
#include <cstdarg>
#include <cstdio>
#include "core/shared_strings.h"

struct ParserCursor;
struct SourceScanner;
struct TypeDesc;

// Thrown by ExitInterpreter; caught by the driver and by the interactive loop.
struct ExitPoint {
    int Status;
};

// The status the process ends with: main()'s result, exit()'s argument, or 1 after a report.
extern int ExitStatus;
extern FILE *ConsoleStream;

[[noreturn]] void ExitInterpreter(int status);

[[noreturn]] void ErrorAtCursor(ParserCursor *cursor, const char *format, ...);
[[noreturn]] void ErrorAtLexer(SourceScanner *lexer, const char *format, ...);
[[noreturn]] void AssignmentError(ParserCursor *cursor, const char *format, TypeDesc *type1, TypeDesc *type2,
                                  int number1, int number2, const char *functionName, int argumentNumber);
// The echoed line and caret and "file:line: "; a null source text is an interactive line, already
// on the screen behind the prompt.
void ShowErrorPosition(const char *fileName, const char *sourceText, int line, int column);
// Prints the message after ShowErrorPosition and leaves through the exit point with status 1.
[[noreturn]] void FinishReport(const char *format, va_list arguments);

void ConsolePrint(const char *format, ...);
void ConsolePrintList(const char *format, va_list arguments);
void WriteTypeName(TypeDesc *type, FILE *stream);

int WriteChar(int ch, FILE *stream);
int WriteText(const char *text, FILE *stream);
int WriteLong(long value, FILE *stream);
int WriteDouble(double value, FILE *stream);
