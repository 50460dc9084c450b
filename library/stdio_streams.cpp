// The stream rows of "stdio.h" with their own handlers. Every stream argument is checked to be
// open (open_streams.h), and the rows that open and close streams keep that list. Positions and
// sizes are the program's 32-bit ints: a host position beyond them is an EOVERFLOW failure
// rather than a truncated number, and fgetpos/fsetpos keep the position in the program's int
// through the host's ftell and fseek. setbuf and setvbuf set the buffering mode but let the
// host keep its own buffer: the program's array may be released (a local, or the interpreter's
// storage at shut-down) while the stream still writes through it. Buffers are checked against
// owned memory by the table rows (checked_arguments.h), gets's line here. Tested by
// tests/programs/stdio/file_roundtrip.c, null_stream.c, stream_*.c, streams.c and gets.c.
#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include "library/checked_arguments.h"
#include "library/stdio_streams.h"

int32_t GetsMaxValue = 255;

namespace {

// A null stream fails as on a closed one.
bool RefuseNullStream(FILE *stream, ValueCell *result, int failure) {
    if (stream != nullptr)
        return false;
    errno = EBADF;
    ResultInt(result, failure);
    return true;
}

// The current position as the program's int, or -1 with errno set.
int32_t ProgramPosition(FILE *stream) {
    long position = std::ftell(stream);
    if (position > std::numeric_limits<int32_t>::max()) {
        errno = EOVERFLOW;
        return -1;
    }
    return static_cast<int32_t>(position);
}

// fread(buffer, size, count, stream) and fwrite: a size or count below 1 transfers nothing.
template <auto HostTransfer>
void TransferBlocks(ParserCursor *cursor, ValueCell *result, ValueCell **args) {
    FILE *stream = StreamArgument(cursor, args[3]);
    if (RefuseNullStream(stream, result, 0))
        return;
    int32_t size = ArgInt(args[1]);
    int32_t count = ArgInt(args[2]);
    if (size <= 0 || count <= 0)
        return ResultInt(result, 0);
    size_t done = HostTransfer(ArgPointer(args[0]), static_cast<size_t>(size), static_cast<size_t>(count), stream);
    ResultInt(result, static_cast<int32_t>(done));  // at most count
}

}  // namespace

void ReadBlocks(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    TransferBlocks<std::fread>(cursor, result, args);
}

void WriteBlocks(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    TransferBlocks<std::fwrite>(cursor, result, args);
}

void TellPosition(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    FILE *stream = StreamArgument(cursor, args[0]);
    if (!RefuseNullStream(stream, result, -1))
        ResultInt(result, ProgramPosition(stream));
}

void GetPosition(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    FILE *stream = StreamArgument(cursor, args[0]);
    if (RefuseNullStream(stream, result, -1))
        return;
    void *target = ArgPointer(args[1]);
    if (target == nullptr) {
        errno = EINVAL;
        return ResultInt(result, -1);
    }
    int32_t position = ProgramPosition(stream);
    if (position < 0)
        return ResultInt(result, -1);
    StoreInt(target, position);
    ResultInt(result, 0);
}

void SetPosition(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    FILE *stream = StreamArgument(cursor, args[0]);
    if (RefuseNullStream(stream, result, -1))
        return;
    void *source = ArgPointer(args[1]);
    if (source == nullptr) {
        errno = EINVAL;
        return ResultInt(result, -1);
    }
    ResultInt(result, std::fseek(stream, LoadInt(source), SEEK_SET));
}

void SetBuffer(ParserCursor *cursor, ValueCell *, ValueCell **args, int) {
    if (FILE *stream = StreamArgument(cursor, args[0]))
        std::setvbuf(stream, nullptr, ArgPointer(args[1]) != nullptr ? _IOFBF : _IONBF, BUFSIZ);
}

void SetBufferMode(ParserCursor *cursor, ValueCell *, ValueCell **args, int) {
    FILE *stream = StreamArgument(cursor, args[0]);
    int32_t size = ArgInt(args[3]);
    if (stream != nullptr)
        std::setvbuf(stream, nullptr, ArgInt(args[2]), size > 0 ? static_cast<size_t>(size) : 0);
}

// gets(buffer): one line of at most GETS_MAX - 1 characters from the host's standard input,
// without its newline; a longer line comes in pieces. The line is read into a host buffer
// first and reported when it does not fit in the memory the program owns at the buffer.
void GetLine(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    char *buffer = ArgText(args[0]);
    std::string line(static_cast<size_t>(std::max(GetsMaxValue, 1)), '\0');
    if (std::fgets(line.data(), static_cast<int>(line.size()), stdin) == nullptr)
        return ResultPointer(result, nullptr);
    size_t length = std::strlen(line.data());
    if (length > 0 && line[length - 1] == '\n')
        length--;
    RequireOwned(cursor, buffer, length + 1, true);
    std::memcpy(buffer, line.data(), length);
    buffer[length] = '\0';
    ResultPointer(result, buffer);
}

void OpenFile(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    ResultPointer(result, StreamOpened(std::fopen(ArgText(args[0]), ArgText(args[1]))));
}

void OpenTemporaryFile(ParserCursor *, ValueCell *result, ValueCell **, int) {
    ResultPointer(result, StreamOpened(std::tmpfile()));
}

// freopen(path, mode, stream)
void ReopenFile(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    FILE *stream = StreamArgument(cursor, args[2]);
    if (stream == nullptr) {
        errno = EBADF;
        return ResultPointer(result, nullptr);
    }
    ResultPointer(result, ReopenStream(ArgText(args[0]), ArgText(args[1]), stream));
}

void CloseFile(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    FILE *stream = StreamArgument(cursor, args[0]);
    if (!RefuseNullStream(stream, result, EOF))
        ResultInt(result, CloseStream(stream));
}

// fflush(stream): null flushes every stream.
void FlushStream(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    ResultInt(result, std::fflush(StreamArgument(cursor, args[0])));
}
