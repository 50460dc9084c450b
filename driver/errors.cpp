// Fatal error reports: the offending source line, a caret under the column, and
// "file:line: " before the message; then the run is left through the exit point.
// Tested in tests/unit/errors_test.cpp.
#include "driver/errors.h"
#include "driver/platform.h"
#include "lexer/token_stream.h"
#include "lexer/tokenise.h"

// Interactive lines are already on the screen behind the prompt "tarvo> ".
constexpr int PROMPT_WIDTH = 7;

namespace {

const char *StartOfLine(const char *text, int line) {
    for (int current = 1; *text != '\0' && current < line; text++)
        if (*text == '\n')
            current++;
    return text;
}

// ExitInterpreter throws, so code after a report never runs.
[[noreturn]] void EndReport() {
    ConsolePrint("\n");
    ExitInterpreter(1);
}

}  // namespace

void ShowErrorPosition(const char *fileName, const char *sourceText, int line, int column) {
    if (sourceText != nullptr) {
        const char *start = StartOfLine(sourceText, line);
        const char *at = start;
        for (; *at != '\n' && *at != '\0'; at++)
            WriteChar(*at, ConsoleStream);
        WriteChar('\n', ConsoleStream);
        // Tabs are copied as tabs, so the caret lines up whatever the terminal's tab width.
        for (int i = 0; start[i] != '\n' && start[i] != '\0'; i++) {
            // Blanks at or after the column are passed over too: in "x  = 1" with column 1 the
            // padding runs to index 3 and the caret lands under '='.
            if (i >= column && start[i] != ' ' && start[i] != '\t')
                break;
            WriteChar(start[i] == '\t' ? '\t' : ' ', ConsoleStream);
        }
    } else {
        // Column 4 gives 4 + 7 = 11 spaces.
        for (int i = 0; i < column + PROMPT_WIDTH; i++)
            WriteChar(' ', ConsoleStream);
    }
    // The output line stays open here, so the caller's message follows the position directly.
    ConsolePrint("^\n%s:%d: ", fileName, line);
}

// With a null cursor only the message is printed, without a source line or position.
void ErrorAtCursor(ParserCursor *cursor, const char *format, ...) {
    if (cursor != nullptr)
        ShowErrorPosition(cursor->FileName, cursor->SourceText, cursor->Line, cursor->Column);
    va_list arguments;
    va_start(arguments, format);
    ConsolePrintList(format, arguments);
    va_end(arguments);
    EndReport();
}

// Unlike ErrorAtCursor, this one needs a non-null lexer.
void ErrorAtLexer(SourceScanner *lexer, const char *format, ...) {
    ShowErrorPosition(lexer->FileName, lexer->SourceText, lexer->Line, lexer->Column);
    va_list arguments;
    va_start(arguments, format);
    ConsolePrintList(format, arguments);
    va_end(arguments);
    EndReport();
}

void AssignmentError(ParserCursor *cursor, const char *format, TypeDesc *type1, TypeDesc *type2, int number1,
                     int number2, const char *functionName, int argumentNumber) {
    if (cursor != nullptr)
        ShowErrorPosition(cursor->FileName, cursor->SourceText, cursor->Line, cursor->Column);
    ConsolePrint("can't %s ", functionName != nullptr ? "set" : "assign");
    // A non-null type1 means format takes two "%t"; otherwise it must take two "%d" for the
    // numbers.
    if (type1 != nullptr)
        ConsolePrint(format, type1, type2);
    else
        ConsolePrint(format, number1, number2);
    if (functionName != nullptr)
        ConsolePrint(" in argument %d of call to %s()", argumentNumber, functionName);
    // The position is already out, so the null cursor keeps it from being printed twice; this call
    // ends the line and leaves with status 1.
    ErrorAtCursor(nullptr, "");
}
