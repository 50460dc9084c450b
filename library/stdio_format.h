// The printf and scanf families of "stdio.h": each handler chooses the destination or source
// and builds the argument list that the engines of library/format.h work on. The engines
// themselves live in library/format_output.cpp and library/format_input.cpp.
// Tested by the program tests under tests/programs/stdio and by tests/unit/format_test.cpp.
#pragma once
#include "library/format.h"
#include "library/library.h"

enum class PrintDestination { HostStdout, Stream, Buffer, BoundedBuffer };
enum class ScanSource { HostStdin, Stream, Text };

// printf, fprintf, sprintf, snprintf and their v-variants.
template <PrintDestination destination>
void PrintHandler(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);
template <PrintDestination destination>
void PrintListHandler(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);

// scanf, fscanf, sscanf and their v-variants.
template <ScanSource source>
void ScanHandler(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);
template <ScanSource source>
void ScanListHandler(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);

// A list that a handler has built stays known while its engine works on it. A v-variant follows
// the first word of its va_list only when that word is such a list, so a zero word or any other
// value the program put there is never followed.
class VarArgListInUse {
public:
    explicit VarArgListInUse(VarArgList *list);
    ~VarArgListInUse();
    VarArgListInUse(const VarArgListInUse &) = delete;
    VarArgListInUse &operator=(const VarArgListInUse &) = delete;

    // The list the va_list argument's first word holds, or null when it holds none in use.
    static VarArgList *Find(ValueCell *vaList);

private:
    VarArgList *List;
    VarArgListInUse *Previous;
};
