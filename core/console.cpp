// The interpreter's own console printer: "%s", "%d", "%c", "%t" (a type as C text), "%f" (full
// configuration only) and "%%"; no flags or widths. The interpreted program's printf family is
// a different engine. Tested in tests/unit/errors_test.cpp.
#include "core/report.h"

FILE *ConsoleStream;

int WriteChar(int ch, FILE *stream) { return std::putc(static_cast<signed char>(ch), stream); }
int WriteText(const char *text, FILE *stream) { return std::fputs(text, stream); }
int WriteLong(long value, FILE *stream) { return std::fprintf(stream, "%ld", value); }
int WriteDouble(double value, FILE *stream) { return std::fprintf(stream, "%f", value); }

void ConsolePrintList(const char *format, va_list arguments) {
    for (const char *at = format; *at != '\0'; at++) {
        if (*at != '%') {
            WriteChar(*at, ConsoleStream);
            continue;
        }
        at++;
        switch (*at) {
        case '\0': return;
        case 's': WriteText(va_arg(arguments, const char *), ConsoleStream); break;
        case 'd': WriteLong(va_arg(arguments, int), ConsoleStream); break;
        case 'c': WriteChar(va_arg(arguments, int), ConsoleStream); break;
        case 't': WriteTypeName(va_arg(arguments, TypeDesc *), ConsoleStream); break;
#ifndef TARVO_INTEGER_ONLY
        case 'f': WriteDouble(va_arg(arguments, double), ConsoleStream); break;
#endif
        case '%': WriteChar('%', ConsoleStream); break;
        default: break;
        }
    }
}

void ConsolePrint(const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    ConsolePrintList(format, arguments);
    va_end(arguments);
}
