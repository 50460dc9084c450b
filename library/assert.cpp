// "assert.h": assert(expression) ends the run with a report at the call when its argument is 0.
// The argument is a double in the full configuration, so that a fraction such as 0.5 holds (an
// int parameter would truncate it to 0); every int converts to it exactly. No set-up routine.
// Tested by tests/programs/library/assert_passes.c and assert_fails.c.
#include "core/report.h"
#include "library/arguments.h"
#include "library/headers.h"

namespace {

void Assert(ParserCursor *cursor, ValueCell *, ValueCell **args, int) {
#ifdef TARVO_INTEGER_ONLY
    bool holds = ArgInt(args[0]) != 0;
#else
    bool holds = ArgDouble(args[0]) != 0;
#endif
    if (!holds)
        ErrorAtCursor(cursor, "assertion failed");
}

}  // namespace

const LibraryEntry AssertFunctions[] = {
#ifdef TARVO_INTEGER_ONLY
    {Assert, "void assert(int);"},
#else
    {Assert, "void assert(double);"},
#endif
    {nullptr, nullptr},
};
