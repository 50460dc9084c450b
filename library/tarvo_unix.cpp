// "tarvo_unix.h", the platform header: test(), which shows its argument on the host's standard
// output, and lineno(), the line of the call. No set-up routine or text.
// Tested by tests/programs/library_registration/lineno.c and header_contents.c.
#include <cstdio>
#include "library/arguments.h"
#include "library/headers.h"

namespace {

void ShowTestValue(ParserCursor *, ValueCell *, ValueCell **args, int) { std::printf("test(%d)\n", ArgInt(args[0])); }

// The cursor's 16-bit line, sign-extended.
void LineOfCall(ParserCursor *cursor, ValueCell *result, ValueCell **, int) { ResultInt(result, cursor->Line); }

}  // namespace

const LibraryEntry PlatformFunctions[] = {
    {ShowTestValue, "void test(int);"},
    {LineOfCall, "int lineno();"},
    {nullptr, nullptr},
};
