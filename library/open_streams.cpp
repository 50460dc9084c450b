// The open streams of the program (open_streams.h). Programs open few streams at a time, so
// they are kept in a short list.
// Tested by tests/programs/stdio/stream_checks.c, stream_refused.c and stream_closed_stdout.c.
#include "library/open_streams.h"
#include <algorithm>
#include <vector>
#include "core/report.h"
#include "driver/platform.h"

namespace {

struct StandardStream {
    FILE **Cell;
    bool Open;
};
StandardStream StandardStreams[] = {{&StdinCell, true}, {&StdoutCell, true}, {&StderrCell, true}};

std::vector<FILE *> ProgramStreams;

StandardStream *StandardOf(FILE *stream) {
    for (StandardStream &standard : StandardStreams)
        if (*standard.Cell == stream)
            return &standard;
    return nullptr;
}

std::vector<FILE *>::iterator ProgramStreamOf(FILE *stream) {
    return std::find(ProgramStreams.begin(), ProgramStreams.end(), stream);
}

void ForgetStream(FILE *stream) {
    if (StandardStream *standard = StandardOf(stream))
        standard->Open = false;
    else if (auto found = ProgramStreamOf(stream); found != ProgramStreams.end())
        ProgramStreams.erase(found);
}

}  // namespace

void ResetOpenStreams() {
    for (StandardStream &standard : StandardStreams)
        standard.Open = true;
    ProgramStreams.clear();
}

bool IsOpenStream(FILE *stream) {
    if (StandardStream *standard = StandardOf(stream))
        return standard->Open;
    return ProgramStreamOf(stream) != ProgramStreams.end();
}

FILE *RequireOpenStream(ParserCursor *cursor, FILE *stream) {
    if (stream != nullptr && !IsOpenStream(stream))
        ErrorAtCursor(cursor, "not an open stream");
    return stream;
}

FILE *StreamOpened(FILE *stream) {
    if (stream != nullptr && StandardOf(stream) == nullptr)
        ProgramStreams.push_back(stream);
    return stream;
}

// A standard stream's output is flushed, as a close would.
int CloseStream(FILE *stream) {
    StandardStream *standard = StandardOf(stream);
    ForgetStream(stream);
    if (standard == nullptr)
        return std::fclose(stream);
    return standard->Cell == &StdinCell ? 0 : std::fflush(stream);
}

// The host closes the stream first and opens the file in its place, giving the same stream
// back or null when the file cannot be opened.
FILE *ReopenStream(const char *path, const char *mode, FILE *stream) {
    ForgetStream(stream);
    FILE *reopened = std::freopen(path, mode, stream);
    if (StandardStream *standard = StandardOf(reopened))
        standard->Open = true;
    return StreamOpened(reopened);
}
