// The interpreter's own console printer: "%s", "%d", "%c", "%t" (a type as C text), "%f" (full
// configuration only) and "%%"; no flags or widths. The interpreted program's printf family is
// a different engine. Tested in tests/unit/errors_test.cpp.
#include "driver/errors.h"
#include "types/types.h"

// Expands a small set of directives and sends the result to ConsoleStream through thin writers
// over stdio. A type argument goes to WriteTypeName, which tries the fixed spellings first and
// builds pointers and arrays by recursion on the parent type. ConsolePrint only wraps
// ConsolePrintList, which variadic callers such as the error reports use directly with their own
// va_list. ConsoleStream has to be set before anything prints; BindStandardStreams points it at
// stdout.
FILE *ConsoleStream;

// The cast does not change the byte written: 200 becomes -56, and putc's own conversion to
// unsigned char makes it 200 again.
int WriteChar(int ch, FILE *stream) { return std::putc(static_cast<signed char>(ch), stream); }
int WriteText(const char *text, FILE *stream) { return std::fputs(text, stream); }
int WriteLong(long value, FILE *stream) { return std::fprintf(stream, "%ld", value); }
int WriteDouble(double value, FILE *stream) { return std::fprintf(stream, "%f", value); }

namespace {

const char *FixedTypeName(TypeKind kind) {
    switch (kind) {
    case KindVoid: return "void";
    case KindInt: return "int";
    case KindShort: return "short";
    case KindChar: return "char";
    case KindLong: return "long";
    case KindUnsignedInt: return "unsigned int";
    case KindUnsignedShort: return "unsigned short";
    case KindUnsignedLong: return "unsigned long";
#ifndef TARVO_INTEGER_ONLY
    case KindDouble: return "double";
#endif
    case KindFunction: return "function";
    case KindMacro: return "macro";
    case KindGotoLabel: return "goto label ";
    case KindTypeName: return "type ";
    // Null sends WriteTypeName on to the kinds whose text depends on a parent, a count or a tag
    // name.
    default: return nullptr;
    }
}

}  // namespace

void WriteTypeName(TypeDesc *type, FILE *stream) {
    if (const char *fixed = FixedTypeName(type->Kind)) {
        WriteText(fixed, stream);
        return;
    }
    switch (type->Kind) {
    case KindPointer:
        // A pointer without a parent type prints as a bare "*".
        if (type->Parent != nullptr)
            WriteTypeName(type->Parent, stream);
        WriteChar('*', stream);
        break;
    case KindArray:
        // The element type goes first, so an array of 5 pointers to char reads "char*[5]".
        WriteTypeName(type->Parent, stream);
        WriteChar('[', stream);
        // A count of 0 prints empty brackets, as in "int[]".
        if (type->ElementCount != 0)
            WriteLong(type->ElementCount, stream);
        WriteChar(']', stream);
        break;
    case KindStruct: WriteText("struct ", stream); WriteText(type->Name, stream); break;
    case KindUnion: WriteText("union ", stream); WriteText(type->Name, stream); break;
    case KindEnum: WriteText("enum ", stream); WriteText(type->Name, stream); break;
    default: break;
    }
}

void ConsolePrintList(const char *format, va_list arguments) {
    for (const char *at = format; *at != '\0'; at++) {
        if (*at != '%') {
            WriteChar(*at, ConsoleStream);
            continue;
        }
        at++;
        switch (*at) {
        // A lone '%' at the end must return here, since the loop's at++ would step past the
        // terminator.
        case '\0': return;
        case 's': WriteText(va_arg(arguments, const char *), ConsoleStream); break;
        case 'd': WriteLong(va_arg(arguments, int), ConsoleStream); break;
        case 'c': WriteChar(va_arg(arguments, int), ConsoleStream); break;
        case 't': WriteTypeName(va_arg(arguments, TypeDesc *), ConsoleStream); break;
#ifndef TARVO_INTEGER_ONLY
        case 'f': WriteDouble(va_arg(arguments, double), ConsoleStream); break;
#endif
        case '%': WriteChar('%', ConsoleStream); break;
        // An unknown letter prints nothing and consumes no argument.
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
