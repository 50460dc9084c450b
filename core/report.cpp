// The report layout: the offending source line, a caret under the column, "file:line: " and the
// message; then the run is left through the exit point. Tested in tests/unit/errors_test.cpp.
#include "core/report.h"

int ExitStatus;

// Interactive lines are already on the screen behind the prompt "tarvo> ".
constexpr int PROMPT_WIDTH = 7;

namespace {

const char *StartOfLine(const char *text, int line) {
    for (int current = 1; *text != '\0' && current < line; text++)
        if (*text == '\n')
            current++;
    return text;
}

}  // namespace

void ExitInterpreter(int status) {
    ExitStatus = status;
    throw ExitPoint{status};
}

void ShowErrorPosition(const char *fileName, const char *sourceText, int line, int column) {
    if (sourceText != nullptr) {
        const char *start = StartOfLine(sourceText, line);
        const char *at = start;
        for (; *at != '\n' && *at != '\0'; at++)
            WriteChar(*at, ConsoleStream);
        WriteChar('\n', ConsoleStream);
        for (int i = 0; start[i] != '\n' && start[i] != '\0'; i++) {
            if (i >= column && start[i] != ' ' && start[i] != '\t')
                break;
            WriteChar(start[i] == '\t' ? '\t' : ' ', ConsoleStream);
        }
    } else {
        for (int i = 0; i < column + PROMPT_WIDTH; i++)
            WriteChar(' ', ConsoleStream);
    }
    ConsolePrint("^\n%s:%d: ", fileName, line);
}

void FinishReport(const char *format, va_list arguments) {
    ConsolePrintList(format, arguments);
    ConsolePrint("\n");
    ExitInterpreter(1);
}
