// The platform layer: whole-file reading (pipes and devices to their end), running a file,
// including a header or a source file (also from the including file's folder), terminal lines
// behind a prompt, and the standard streams. Tested by the program tests under
// tests/programs/driver and by tests/command_line/sources.sh.
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include "core/report.h"
#include "driver/interrupts.h"
#include "driver/lifecycle.h"
#include "driver/line_input.h"
#include "driver/platform.h"
#include "driver/run_budget.h"
#include "lexer/token_stream.h"
#include "library/library.h"
#include "parser/parser.h"
#include "types/types.h"
#include "types/variables.h"

// Connects the interpreter to its host: files are read whole and passed to ParseSource, and input
// lines come from the line editor or from stdin. Includes are looked up among the registered
// headers first and run as files only when none matches. Every failure here goes through
// ErrorAtCursor, which comes back to ExitInterpreter and its exception, so callers need no error
// checks.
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

// The whole text of a file, or null when it cannot be read or holds nothing. A regular file is
// read in one call of its size; a pipe or a character device tells no size and is read to its end.
char *ReadSourceText(const char *path) {
    struct stat status {};
    if (stat(path, &status) != 0)
        return nullptr;
    bool regular = S_ISREG(status.st_mode);
    size_t capacity = regular ? static_cast<size_t>(status.st_size) : 4096;
    auto *text = static_cast<char *>(std::malloc(capacity + 1));
    if (text == nullptr)
        ErrorAtCursor(nullptr, "out of memory\n");
    FILE *file = std::fopen(path, "r");
    if (file == nullptr) {
        std::free(text);
        return nullptr;
    }
    size_t length = std::fread(text, 1, capacity, file);
    while (!regular && length == capacity) {
        capacity *= 2;
        auto *larger = static_cast<char *>(std::realloc(text, capacity + 1));
        if (larger == nullptr) {
            std::fclose(file);
            std::free(text);
            ErrorAtCursor(nullptr, "out of memory\n");
        }
        text = larger;
        length += std::fread(text + length, 1, capacity - length, file);
    }
    std::fclose(file);
    if (length == 0) {
        std::free(text);
        return nullptr;
    }
    text[length] = '\0';
    return text;
}

void RunText(const char *path, char *text) {
    ParseSource(path, text, static_cast<int>(std::strlen(text)), true, false, true);
}

// An #include of a source file: the name as given, else (a relative name) beside the including
// file, so that a program in another folder finds its own headers.
void IncludeSourceFile(ParserCursor *cursor, SharedString name) {
    std::string path = name;
    char *text = ReadSourceText(name);
    if (text == nullptr && name[0] != '/' && cursor != nullptr) {
        if (const char *slash = std::strrchr(cursor->FileName, '/'); slash != nullptr) {
            path.assign(cursor->FileName, static_cast<size_t>(slash + 1 - cursor->FileName)).append(name);
            text = ReadSourceText(path.c_str());
        }
    }
    if (text == nullptr)
        ErrorAtCursor(cursor, "can't read file %s", name);
    RunText(path.c_str(), text);
}

}  // namespace

char *ReadSourceFile(const char *path) {
    char *text = ReadSourceText(path);
    if (text == nullptr)
        ErrorAtCursor(nullptr, "can't read file %s\n", path);
    return text;
}

void RunSourceFile(const char *path) { RunText(path, ReadSourceFile(path)); }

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

void IncludeHeader(ParserCursor *cursor, SharedString name) {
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
    IncludeSourceFile(cursor, name);
}

void IncludeAllRegistered() {
    for (HeaderRegistration *header = HeaderRegistrations; header != nullptr; header = header->Next)
        if (header->ForScripts)
            IncludeHeader(nullptr, header->HeaderName);
}
