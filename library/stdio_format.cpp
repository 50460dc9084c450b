// The fourteen printf- and scanf-family rows of "stdio.h". A plain variant builds its list in
// its own frame from the format's slot and the count of arguments behind it; a v-variant takes
// the list its va_list names and writes or reads nothing, with the result -1, when the va_list
// names no list in use. The host's own stdout and stdin serve printf and scanf, not the program's
// variables of those names. Tested by tests/programs/stdio and tests/unit/format_test.cpp.
#include <cerrno>
#include "library/arguments.h"
#include "library/open_streams.h"
#include "library/stdio_format.h"

namespace {

// Newest first; each entry lives in the frame of the handler that made it.
VarArgListInUse *ListsInUse = nullptr;

constexpr int FormatIndexOf(PrintDestination destination) {
    switch (destination) {
    case PrintDestination::HostStdout: return 0;
    case PrintDestination::Stream:
    case PrintDestination::Buffer: return 1;
    case PrintDestination::BoundedBuffer: return 2;
    }
    return 0;
}

constexpr int FormatIndexOf(ScanSource source) { return source == ScanSource::HostStdin ? 0 : 1; }

template <PrintDestination destination>
int WriteFormatted(ParserCursor *cursor, ValueCell **args, VarArgList *list) {
    const char *format = ArgText(args[FormatIndexOf(destination)]);
    if constexpr (destination == PrintDestination::HostStdout) {
        return FormatOutput(cursor, stdout, nullptr, 0, format, list);
    } else if constexpr (destination == PrintDestination::Stream) {
        // A null stream would turn the engine to its buffer; it fails as on a closed stream.
        FILE *stream = StreamArgument(cursor, args[0]);
        if (stream == nullptr) {
            errno = EBADF;
            return -1;
        }
        return FormatOutput(cursor, stream, nullptr, 0, format, list);
    } else if constexpr (destination == PrintDestination::Buffer) {
        return FormatOutput(cursor, nullptr, ArgText(args[0]), -1, format, list);
    } else {
        return FormatOutput(cursor, nullptr, ArgText(args[0]), ArgInt(args[1]), format, list);
    }
}

// A null stream or text gives EOF from the engine, after it has checked the arguments.
template <ScanSource source>
int ReadFormatted(ParserCursor *cursor, ValueCell **args, VarArgList *list) {
    const char *format = ArgText(args[FormatIndexOf(source)]);
    if constexpr (source == ScanSource::HostStdin)
        return FormatInput(cursor, stdin, nullptr, format, list);
    else if constexpr (source == ScanSource::Stream)
        return FormatInput(cursor, StreamArgument(cursor, args[0]), nullptr, format, list);
    else
        return FormatInput(cursor, nullptr, ArgText(args[0]), format, list);
}

}  // namespace

VarArgListInUse::VarArgListInUse(VarArgList *list) : List(list), Previous(ListsInUse) { ListsInUse = this; }

VarArgListInUse::~VarArgListInUse() { ListsInUse = Previous; }

VarArgList *VarArgListInUse::Find(ValueCell *vaList) {
    void *firstWord = ArgPointer(vaList);
    for (VarArgListInUse *use = ListsInUse; use != nullptr; use = use->Previous)
        if (use->List == firstWord)
            return use->List;
    return nullptr;
}

template <PrintDestination destination>
void PrintHandler(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount) {
    constexpr int formatIndex = FormatIndexOf(destination);
    VarArgList list{&args[formatIndex], argCount - formatIndex - 1};
    VarArgListInUse inUse(&list);
    ResultInt(result, WriteFormatted<destination>(cursor, args, &list));
}

template <PrintDestination destination>
void PrintListHandler(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    VarArgList *list = VarArgListInUse::Find(args[FormatIndexOf(destination) + 1]);
    ResultInt(result, list != nullptr ? WriteFormatted<destination>(cursor, args, list) : -1);
}

template <ScanSource source>
void ScanHandler(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount) {
    constexpr int formatIndex = FormatIndexOf(source);
    VarArgList list{&args[formatIndex], argCount - formatIndex - 1};
    VarArgListInUse inUse(&list);
    ResultInt(result, ReadFormatted<source>(cursor, args, &list));
}

template <ScanSource source>
void ScanListHandler(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    VarArgList *list = VarArgListInUse::Find(args[FormatIndexOf(source) + 1]);
    ResultInt(result, list != nullptr ? ReadFormatted<source>(cursor, args, list) : -1);
}

template void PrintHandler<PrintDestination::HostStdout>(ParserCursor *, ValueCell *, ValueCell **, int);
template void PrintHandler<PrintDestination::Stream>(ParserCursor *, ValueCell *, ValueCell **, int);
template void PrintHandler<PrintDestination::Buffer>(ParserCursor *, ValueCell *, ValueCell **, int);
template void PrintHandler<PrintDestination::BoundedBuffer>(ParserCursor *, ValueCell *, ValueCell **, int);
template void PrintListHandler<PrintDestination::HostStdout>(ParserCursor *, ValueCell *, ValueCell **, int);
template void PrintListHandler<PrintDestination::Stream>(ParserCursor *, ValueCell *, ValueCell **, int);
template void PrintListHandler<PrintDestination::Buffer>(ParserCursor *, ValueCell *, ValueCell **, int);
template void PrintListHandler<PrintDestination::BoundedBuffer>(ParserCursor *, ValueCell *, ValueCell **, int);
template void ScanHandler<ScanSource::HostStdin>(ParserCursor *, ValueCell *, ValueCell **, int);
template void ScanHandler<ScanSource::Stream>(ParserCursor *, ValueCell *, ValueCell **, int);
template void ScanHandler<ScanSource::Text>(ParserCursor *, ValueCell *, ValueCell **, int);
template void ScanListHandler<ScanSource::HostStdin>(ParserCursor *, ValueCell *, ValueCell **, int);
template void ScanListHandler<ScanSource::Stream>(ParserCursor *, ValueCell *, ValueCell **, int);
template void ScanListHandler<ScanSource::Text>(ParserCursor *, ValueCell *, ValueCell **, int);
