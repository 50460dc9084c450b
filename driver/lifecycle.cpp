// The driver: STACKSIZE and the command line, start-up and shut-down of every subsystem in
// their fixed order, and the call of the interpreted main(). Fatal errors and exit() arrive as
// an ExitPoint exception. Tested by the program tests under tests/programs/driver.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include "core/host_stack.h"
#include "core/memory_check.h"
#include "core/pool.h"
#include "core/shared_strings.h"
#include "core/report.h"
#include "driver/interrupts.h"
#include "driver/lifecycle.h"
#include "driver/platform.h"
#include "lexer/token_stream.h"
#include "lexer/tokenise.h"
#include "library/library.h"
#include "parser/declarations.h"
#include "parser/parser.h"
#include "types/owned_storage.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// Start-up needs this much interpreter stack to include every header.
constexpr int MIN_POOL_SIZE = 8192;

// The storage behind __argc and __argv; it must outlive the call of main().
int MainArgumentCount;
char **MainArgumentVector;

const char *const UsageText =
    "Format: tarvo <csource1.c>... [- <arg1>...]    : run a program (calls main() to start it)\n"
    "        tarvo -s <csource1.c>... [- <arg1>...] : script mode - runs the program without calling main()\n"
    "        tarvo -r <csource.c> [<arg1>...]       : run a C script - main() gets argv = <csource.c> <arg1>...\n"
    "        tarvo -i                               : interactive mode\n";

// The pool size from STACKSIZE (converted like atoi), or 0 after reporting an unusable value.
int PoolSizeFromEnvironment() {
    const char *setting = std::getenv("STACKSIZE");
    if (setting == nullptr)
        return DEFAULT_POOL_SIZE;
    int size = std::atoi(setting);
    if (size < MIN_POOL_SIZE) {
        std::printf("STACKSIZE=%s is not a usable stack size (at least %d bytes)\n", setting, MIN_POOL_SIZE);
        return 0;
    }
    return size;
}

bool IsOption(const char *argument, const char *option) { return std::strcmp(argument, option) == 0; }

void RunCommandLine(int argc, char **argv) {
    // A script's arguments follow its file; the file itself is argv[0], as a program's name is.
    if (IsOption(argv[1], "-r")) {
        RunSourceFile(argv[2]);
        RunMainFunction(argc - 2, argv + 2);
        return;
    }
    int index = 1;
    bool scriptMode = false;
    if (IsOption(argv[1], "-s") || IsOption(argv[1], "-m")) {
        scriptMode = true;
        IncludeAllRegistered();
        index = 2;
    }
    if (index < argc && IsOption(argv[index], "-i")) {
        IncludeAllRegistered();
        CatchInterrupts();
        RunInteractive();
        return;
    }
    for (; index < argc && !IsOption(argv[index], "-"); index++)
        RunSourceFile(argv[index]);
    if (!scriptMode)
        RunMainFunction(argc - index, argv + index);
}

}  // namespace

bool InterpreterStartup(int poolSize) {
    BindStandardStreams();
    if (!PoolInit(poolSize)) {
        std::printf("can't get an interpreter stack of %d bytes (STACKSIZE)\n", poolSize);
        return false;
    }
    InternTableInit();
    VariablesInit();
    ReservedWordsInit();
    InitialiseTypes();
    RegisterStandardHeaders();
    DefineVersionConstants();
    RegisterPlatformLibrary();
    return true;
}

void InterpreterShutdown() {
    // The program's blocks from malloc go first, and with them every record of owned memory: the
    // variables freed below then have none to look up.
    ForgetAllStorage();
    FreeHeaderRegistrations();
    ReleaseKeptSources();
    InteractiveReleaseAll(nullptr);
    VariablesCleanup();
    ReleaseTypes();
    InternTableFree();
    PoolCleanup();
}

void RunMainFunction(int argc, char **argv) {
    SharedString mainName = InternString("main");
    if (!VarIsDefined(mainName))
        ErrorAtCursor(nullptr, "main() is not defined");
    ValueCell *mainValue = nullptr;
    VarLookup(nullptr, mainName, &mainValue);
    if (mainValue->Type->Kind != KindFunction)
        ErrorAtCursor(nullptr, "main is not a function - can't call it");
    FunctionInfo *info = FunctionInfoOf(mainValue);
    bool hasParameters = info->ParameterCount != 0;
    if (hasParameters) {
        RegisterMainArguments(argc, argv);
        MainArgumentCount = argc;
        MainArgumentVector = argv;
        VarDefineOver(nullptr, "__argc", &IntType, &MainArgumentCount, false);
        VarDefineOver(nullptr, "__argv", CharPointerPointerType, &MainArgumentVector, false);
    }
    const char *callText;
    if (info->ResultType == &VoidType) {
        callText = hasParameters ? "main(__argc,__argv);" : "main();";
    } else {
        VarDefineOver(nullptr, "__exit_value", &IntType, &ExitStatus, true);
        callText = hasParameters ? "__exit_value = main(__argc,__argv);" : "__exit_value = main();";
    }
    ParseSource("startup", callText, static_cast<int>(std::strlen(callText)), true, true, false);
}

namespace {

// A host allocation of the interpreter's own that failed where nothing could answer it with a
// report of its own ends the run as one.
void ReportOutOfHostMemory() {
    try {
        ErrorAtCursor(nullptr, "out of memory");
    } catch (const ExitPoint &) {
    }
}

struct InterpreterRun {
    int PoolSize;
    int ArgumentCount;
    char **Arguments;
};

int RunInterpreter(void *data) {
    const auto *run = static_cast<const InterpreterRun *>(data);
    try {
        if (!InterpreterStartup(run->PoolSize))
            return 1;
        RunCommandLine(run->ArgumentCount, run->Arguments);
    } catch (const ExitPoint &) {
        // ExitStatus already holds the status of the error or of exit().
    } catch (const std::bad_alloc &) {
        ReportOutOfHostMemory();
    }
    InterpreterShutdown();
    std::fflush(stdout);
    return ExitStatus;
}

}  // namespace

int TarvoMain(int argc, char **argv) {
    ExitStatus = 0;
    if (argc == 2 && IsOption(argv[1], "--help")) {
        std::printf("%s", UsageText);
        return 0;
    }
    if (argc == 2 && IsOption(argv[1], "--version")) {
        std::printf("tarvo v2.1\n");
        return 0;
    }
    if (argc < 2 || (argc == 2 && IsOption(argv[1], "-r"))) {
        std::printf("%s", UsageText);
        return 1;
    }
    int poolSize = PoolSizeFromEnvironment();
    if (poolSize == 0)
        return 1;
    InterpreterRun run{poolSize, argc, argv};
    return RunOnOwnHostStack(static_cast<size_t>(poolSize), RunInterpreter, &run);
}
