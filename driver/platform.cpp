// The platform layer: whole-file reading, running a file, including a header or a source file,
// terminal lines behind a prompt, and the standard streams.
// Tested by the program tests under tests/programs/driver.
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include "core/report.h"
#include "driver/interrupts.h"
#include "driver/lifecycle.h"
#include "driver/line_input.h"
#include "driver/platform.h"
#include "driver/run_budget.h"
#include "library/library.h"
#include "parser/parser.h"
#include "types/types.h"
#include "types/variables.h"

FILE *StdinCell;
FILE *StdoutCell;
FILE *StderrCell;

namespace {

// Set once the line reader has met the end of terminal input: later requests meet it again.
bool TerminalInputEnded;

// The prompt and one line: edited on a terminal where line editing is built in, else as fgets.
char *ReadTerminalLine(char *buffer, int maxLength, const char *prompt) {
#ifdef TARVO_HAVE_LIBEDIT
    if (TerminalEditingActive())
        return ReadEditedLine(buffer, maxLength, prompt);
#endif
    if (prompt != nullptr)
        std::printf("%s", prompt);
    std::fflush(stdout);
    return std::fgets(buffer, maxLength, stdin);
}

}  // namespace

char *ReadSourceFile(const char *path) {
    struct stat status {};
    if (stat(path, &status) != 0)
        ErrorAtCursor(nullptr, "can't read file %s\n", path);
    auto size = static_cast<size_t>(status.st_size);
    auto *text = static_cast<char *>(std::malloc(size + 1));
    if (text == nullptr)
        ErrorAtCursor(nullptr, "out of memory\n");
    FILE *file = std::fopen(path, "r");
    if (file == nullptr) {
        std::free(text);
        ErrorAtCursor(nullptr, "can't read file %s\n", path);
    }
    size_t bytesRead = std::fread(text, 1, size, file);
    std::fclose(file);
    if (bytesRead == 0) {
        std::free(text);
        ErrorAtCursor(nullptr, "can't read file %s\n", path);
    }
    text[bytesRead] = '\0';
    return text;
}

void RunSourceFile(const char *path) {
    char *text = ReadSourceFile(path);
    ParseSource(path, text, static_cast<int>(std::strlen(text)), true, false, true);
}

char *ReadInputLine(char *buffer, int maxLength, const char *prompt) {
    // On a terminal the program may have read its input to the end (Ctrl-D); the session goes on
    // until the end is met at the prompt. A pipe's end stays.
    static const bool fromTerminal = isatty(STDIN_FILENO) != 0;
    if (fromTerminal) {
        if (TerminalInputEnded)
            return nullptr;
        std::clearerr(stdin);
    }
    // An interrupt that came while the program ran has nothing left to stop.
    TakeRunInterrupt();
    char *line = ReadTerminalLine(buffer, maxLength, prompt);
    if (line == nullptr) {
        AbandonInputIfInterrupted();
        TerminalInputEnded = fromTerminal;
    }
    return line;
}

void BindStandardStreams() {
    ConsoleStream = stdout;
    StdinCell = stdin;
    StdoutCell = stdout;
    StderrCell = stderr;
}

void IncludeHeader(SharedString name) {
    for (HeaderRegistration *header = HeaderRegistrations; header != nullptr; header = header->Next) {
        if (header->HeaderName != name)
            continue;
        if (VarIsDefined(name))
            return;
        // The marker comes first, so the header's own content cannot include it again.
        VarDefine(nullptr, name, nullptr, &VoidType, false);
        if (header->SetupRoutine != nullptr)
            header->SetupRoutine();
        if (header->SetupSource != nullptr)
            ParseSource(name, header->SetupSource, static_cast<int>(std::strlen(header->SetupSource)), true, true, false);
        if (header->Table != nullptr)
            DefineLibraryFunctions(header->Table);
        return;
    }
    RunSourceFile(name);
}

void IncludeAllRegistered() {
    for (HeaderRegistration *header = HeaderRegistrations; header != nullptr; header = header->Next)
        IncludeHeader(header->HeaderName);
}
