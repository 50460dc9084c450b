// The libFuzzer harness: every input is a program text, run in-process from start-up through
// the call of main() to shut-down, so a leak report also proves that shut-down frees all.
// Inputs that could reach the host outside the interpreted program are refused: "include"
// anywhere (headers bring files, processes and the terminal) and "*" followed by ")" (a cast
// to a pointer type, which turns numbers into addresses). The stack is small and a run step
// budget ends long loops and call chains. Built by the "fuzz" preset; see README.md.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "core/host_stack.h"
#include "core/report.h"
#include "driver/lifecycle.h"
#include "driver/platform.h"
#include "driver/run_budget.h"
#include "parser/parser.h"
#include "types/variables.h"

namespace {

constexpr int FUZZ_POOL_SIZE = 16384;
constexpr int64_t FUZZ_RUN_STEPS = 4000;

bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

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

bool IsAcceptable(const uint8_t *data, size_t size) {
    if (memmem(data, size, "include", 7) != nullptr)
        return false;
    for (size_t i = 0; i < size; i++) {
        if (data[i] != '*')
            continue;
        size_t next = SkipBlanksAndComments(data, size, i + 1);
        if (next < size && data[next] == ')')
            return false;
    }
    return true;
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
