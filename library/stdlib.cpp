// "stdlib.h": conversions, the host heap, the host's random generator, getenv and system
// forwarded to the host; abs and labs computed in two's complement; strtol and strtoul keep the
// program's 32-bit long range (clamping with ERANGE as a 32-bit host does); abort ends the run
// with an error report and exit leaves through the interpreter's exit point, so neither skips
// the interpreter's shut-down. The set-up only defines NULL. Texts and end pointers are checked
// against owned memory first (checked_arguments.h).
// Tested by tests/programs/library/stdlib.c, exit.c, abort.c and floating_rows.c.
#include <cerrno>
#include <cstdlib>
#include <limits>
#include "core/report.h"
#include "driver/platform.h"
#include "library/checked_arguments.h"
#include "library/constants.h"
#include "library/headers.h"
#include "library/host_call.h"
#include "library/owned_results.h"

namespace {

int32_t NullValue = 0;

// The host's end pointer goes to a local first and is then copied into the program's char *,
// wherever that lies.
void StoreEndPointer(ValueCell *argument, char *end) {
    if (void *target = ArgPointer(argument)) StorePointer(target, end);
}

// strtol(text, end, base) with the result clamped to the 32-bit long.
void TextToLong(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    char *end;
    long value = std::strtol(ArgText(args[0]), &end, ArgInt(args[2]));
    StoreEndPointer(args[1], end);
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) {
        errno = ERANGE;
        value = value > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    }
    ResultInt(result, static_cast<int32_t>(value));
}

// strtoul(text, end, base): a negated magnitude wraps modulo 2^32; a magnitude beyond 32 bits
// gives the 32-bit ULONG_MAX with ERANGE.
void TextToUnsignedLong(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    constexpr unsigned long largest = std::numeric_limits<uint32_t>::max();
    char *end;
    unsigned long value = std::strtoul(ArgText(args[0]), &end, ArgInt(args[2]));
    StoreEndPointer(args[1], end);
    bool negatedInRange = value >= 0 - largest;
    if (value > largest && !negatedInRange) {
        errno = ERANGE;
        value = largest;
    }
    ResultInt(result, static_cast<int32_t>(value));
}

#ifndef TARVO_INTEGER_ONLY
// strtod(text, end), with the end pointer stored as strtol's is.
void TextToDouble(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    char *end;
    double value = std::strtod(ArgText(args[0]), &end);
    StoreEndPointer(args[1], end);
    ResultDouble(result, value);
}
#endif

// abs and labs: the most negative int negates to itself.
void AbsoluteValue(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    int32_t value = ArgInt(args[0]);
    ResultInt(result, value < 0 ? WrapNeg(value) : value);
}

void AbortProgram(ParserCursor *cursor, ValueCell *, ValueCell **, int) { ErrorAtCursor(cursor, "abort"); }

void ExitProgram(ParserCursor *, ValueCell *, ValueCell **args, int) { ExitInterpreter(ArgInt(args[0])); }

}  // namespace

void StdlibSetup() { DefineNullIfAbsent(&NullValue); }

const LibraryEntry StdlibFunctions[] = {
#ifndef TARVO_INTEGER_ONLY
    {CheckedCall<ForwardToHost<atof>, Text<0>>, "float atof(char *);"},
    {CheckedCall<TextToDouble, Text<0>, OwnedOrNull<1, sizeof(void *), true>>, "float strtod(char *,char **);"},
#endif
    {CheckedCall<ForwardToHost<atoi>, Text<0>>, "int atoi(char *);"},
    {CheckedCall<ForwardToHost<atol>, Text<0>>, "int atol(char *);"},
    {CheckedCall<TextToLong, Text<0>, OwnedOrNull<1, sizeof(void *), true>>, "int strtol(char *,char **,int);"},
    {CheckedCall<TextToUnsignedLong, Text<0>, OwnedOrNull<1, sizeof(void *), true>>, "int strtoul(char *,char **,int);"},
    {ProgramMalloc, "void *malloc(int);"},
    {ProgramCalloc, "void *calloc(int,int);"},
    {ProgramRealloc, "void *realloc(void *,int);"},
    {ProgramFree, "void free(void *);"},
    {ForwardToHost<rand>, "int rand();"},
    {ForwardToHost<srand>, "void srand(int);"},
    {AbortProgram, "void abort();"},
    {ExitProgram, "void exit(int);"},
    {CheckedCall<HostStringResult<ForwardToHost<getenv>>, Text<0>>, "char *getenv(char *);"},
    {CheckedCall<ForwardToHost<system>, Text<0>>, "int system(char *);"},
    {AbsoluteValue, "int abs(int);"},
    {AbsoluteValue, "int labs(int);"},
    {nullptr, nullptr},
};
