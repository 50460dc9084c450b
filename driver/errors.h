// Fatal error reports in one layout (source line, caret, "file:line: message") and the
// interpreter's own console printer with its "%t" type directive. Tested in tests/unit/errors_test.cpp.
#pragma once
#include <cstdarg>
#include <cstdio>
#include "core/shared_strings.h"

struct ParserCursor;
struct SourceScanner;
struct TypeDesc;

extern FILE *ConsoleStream;

[[noreturn]] void ErrorAtCursor(ParserCursor *cursor, const char *format, ...);
[[noreturn]] void ErrorAtLexer(SourceScanner *lexer, const char *format, ...);
[[noreturn]] void AssignmentError(ParserCursor *cursor, const char *format, TypeDesc *type1, TypeDesc *type2,
                                  int number1, int number2, const char *functionName, int argumentNumber);
void ShowErrorPosition(const char *fileName, const char *sourceText, int line, int column);

void ConsolePrint(const char *format, ...);
void ConsolePrintList(const char *format, va_list arguments);
void WriteTypeName(TypeDesc *type, FILE *stream);

int WriteChar(int ch, FILE *stream);
int WriteText(const char *text, FILE *stream);
int WriteLong(long value, FILE *stream);
int WriteDouble(double value, FILE *stream);
