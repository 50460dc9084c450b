// The reporters that take a cursor or the tokeniser's scanner: the place of the report is theirs.
// Tested in tests/unit/errors_test.cpp.
#include "core/report.h"
#include "lexer/token_stream.h"
#include "lexer/tokenise.h"

void ErrorAtCursor(ParserCursor *cursor, const char *format, ...) {
    if (cursor != nullptr)
        ShowErrorPosition(cursor->FileName, cursor->SourceText, cursor->Line, cursor->Column);
    va_list arguments;
    va_start(arguments, format);
    FinishReport(format, arguments);
}

void ErrorAtLexer(SourceScanner *lexer, const char *format, ...) {
    ShowErrorPosition(lexer->FileName, lexer->SourceText, lexer->Line, lexer->Column);
    va_list arguments;
    va_start(arguments, format);
    FinishReport(format, arguments);
}

void AssignmentError(ParserCursor *cursor, const char *format, TypeDesc *type1, TypeDesc *type2, int number1,
                     int number2, const char *functionName, int argumentNumber) {
    if (cursor != nullptr)
        ShowErrorPosition(cursor->FileName, cursor->SourceText, cursor->Line, cursor->Column);
    ConsolePrint("can't %s ", functionName != nullptr ? "set" : "assign");
    if (type1 != nullptr)
        ConsolePrint(format, type1, type2);
    else
        ConsolePrint(format, number1, number2);
    if (functionName != nullptr)
        ConsolePrint(" in argument %d of call to %s()", argumentNumber, functionName);
    ErrorAtCursor(nullptr, "");
}
