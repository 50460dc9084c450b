// The libFuzzer harness: every input is a program text, run in-process from start-up through
// the call of main() to shut-down, so a leak report also proves that shut-down frees all.
// Inputs that could reach the host outside the interpreted program are refused: an include of
// any header but those whose functions touch neither files, processes nor the terminal, and any
// word that names a refused function (every stdio.h row but formatted output and sscanf, and
// the stdlib.h rows that end the process or run a command). Casts of numbers to pointers are
// accepted: the memory checks stand against them. The program's standard output is /dev/null.
// The stack is small and a run step budget ends long loops and call chains. Built by the "fuzz"
// preset; see README.md.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string_view>
#include "core/host_stack.h"
#include "core/report.h"
#include "driver/lifecycle.h"
#include "driver/platform.h"
#include "driver/run_budget.h"
#include "library/headers.h"
#include "parser/parser.h"
#include "types/variables.h"

namespace {

constexpr int FUZZ_POOL_SIZE = 16384;
constexpr int64_t FUZZ_RUN_STEPS = 4000;

const std::string_view AllowedHeaders[] = {
    "assert.h", "ctype.h", "errno.h", "limits.h",
#ifndef TARVO_INTEGER_ONLY
    "math.h",
#endif
    "stdbool.h", "stdint.h", "stdio.h", "stdlib.h", "string.h",
};
// Output goes to standard output (a sink here) or to the program's buffer, input from a string.
const std::string_view AllowedStdioRows[] = {"printf", "sprintf", "snprintf", "sscanf"};
const std::string_view RefusedStdlibRows[] = {"abort", "exit", "system"};

std::set<std::string_view> RefusedNames;

// The function name of a library row: the word before the prototype's "(".
std::string_view RowName(const char *prototype) {
    const char *end = std::strchr(prototype, '(');
    const char *start = end;
    while (start != prototype && (std::isalnum(static_cast<unsigned char>(start[-1])) || start[-1] == '_'))
        start--;
    return {start, static_cast<size_t>(end - start)};
}

void CollectRefusedNames() {
    for (const LibraryEntry *row = StdioFunctions; row->PrototypeText != nullptr; row++) {
        std::string_view name = RowName(row->PrototypeText);
        if (std::find(std::begin(AllowedStdioRows), std::end(AllowedStdioRows), name) == std::end(AllowedStdioRows))
            RefusedNames.insert(name);
    }
    RefusedNames.insert(std::begin(RefusedStdlibRows), std::end(RefusedStdlibRows));
}

bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsWordChar(uint8_t c) { return std::isalnum(c) || c == '_'; }

// Index of the first character after blanks and comments from position i.
size_t SkipBlanksAndComments(const uint8_t *data, size_t size, size_t i) {
    while (i < size) {
        if (IsBlank(data[i]) || (data[i] == '\\' && i + 1 < size && data[i + 1] == '\n')) {
            i++;
        } else if (data[i] == '/' && i + 1 < size && data[i + 1] == '*') {
            const void *end = i + 2 < size ? memmem(data + i + 2, size - i - 2, "*/", 2) : nullptr;
            i = end == nullptr ? size : static_cast<size_t>(static_cast<const uint8_t *>(end) - data) + 2;
        } else if (data[i] == '/' && i + 1 < size && data[i + 1] == '/') {
            while (i < size && data[i] != '\n')
                i++;
        } else {
            break;
        }
    }
    return i;
}

// Every "include" is followed by <name> or "name" of an allowed header, spelled out plainly (a
// name written with escapes or continuations is refused, whatever it would spell).
bool IncludesOnlyAllowedHeaders(const uint8_t *data, size_t size) {
    for (size_t i = 0; i < size;) {
        const void *found = memmem(data + i, size - i, "include", 7);
        if (found == nullptr)
            return true;
        i = SkipBlanksAndComments(data, size, static_cast<size_t>(static_cast<const uint8_t *>(found) - data) + 7);
        if (i == size || (data[i] != '<' && data[i] != '"'))
            return false;
        const void *close = std::memchr(data + i + 1, data[i] == '<' ? '>' : '"', size - i - 1);
        if (close == nullptr)
            return false;
        size_t closeIndex = static_cast<size_t>(static_cast<const uint8_t *>(close) - data);
        std::string_view name(reinterpret_cast<const char *>(data + i + 1), closeIndex - i - 1);
        if (std::find(std::begin(AllowedHeaders), std::end(AllowedHeaders), name) == std::end(AllowedHeaders))
            return false;
        i = closeIndex + 1;
    }
    return true;
}

// Whether any word (in code, strings or comments alike) is a refused name. A word that starts
// with a digit is a number the lexer may end early ("0xsystem"), so each of its tails counts.
bool NamesRefusedFunction(const uint8_t *data, size_t size) {
    for (size_t i = 0; i < size;) {
        if (!IsWordChar(data[i])) {
            i++;
            continue;
        }
        size_t end = i;
        while (end < size && IsWordChar(data[end]))
            end++;
        size_t lastStart = std::isdigit(data[i]) ? end : i + 1;
        for (size_t start = i; start < lastStart; start++)
            if (RefusedNames.contains({reinterpret_cast<const char *>(data + start), end - start}))
                return true;
        i = end;
    }
    return false;
}

bool IsAcceptable(const uint8_t *data, size_t size) {
    return IncludesOnlyAllowedHeaders(data, size) && !NamesRefusedFunction(data, size);
}

char MainArgument[] = "-";
char *MainArguments[] = {MainArgument, nullptr};

void RunProgram(char *text, size_t size) {
    try {
        ParseSource("fuzz.c", text, static_cast<int>(size), true, false, true);
        if (VarIsDefined(InternString("main")))
            RunMainFunction(1, MainArguments);
    } catch (const ExitPoint &) {
        // A report or exit(): the run is over either way.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The interpreted program's output and reports are noise here.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    CollectRefusedNames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (!IsAcceptable(data, size))
        return -1;
    auto *text = static_cast<char *>(std::malloc(size + 1));
    std::memcpy(text, data, size);
    text[size] = '\0';
    HostStackInit();
    ExitStatus = 0;
    if (!InterpreterStartup(FUZZ_POOL_SIZE)) {
        std::free(text);
        return 0;
    }
    SetRunStepBudget(FUZZ_RUN_STEPS);
    RunProgram(text, size);  // the text is the interpreter's from here on
    SetRunStepBudget(0);
    InterpreterShutdown();
    return 0;
}
