// The platform layer: whole-file reading, running a file, including a header or a source file,
// terminal lines behind a prompt, and the standard streams.
// Tested by the program tests under tests/programs/driver.
#include <sys/stat.h>
#include <cstdlib>
#include <cstring>
#include "core/report.h"
#include "driver/lifecycle.h"
#include "driver/line_input.h"
#include "driver/platform.h"
#include "library/library.h"
#include "parser/parser.h"
#include "types/types.h"
#include "types/variables.h"

FILE *StdinCell;
FILE *StdoutCell;
FILE *StderrCell;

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
#ifdef TARVO_HAVE_LIBEDIT
    if (TerminalEditingActive())
        return ReadEditedLine(buffer, maxLength, prompt);
#endif
    if (prompt != nullptr)
        std::printf("%s", prompt);
    std::fflush(stdout);
    return std::fgets(buffer, maxLength, stdin);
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
