// The streams the program may hand to the stdio rows: the three standard ones until the program
// closes them, and those fopen, freopen and tmpfile opened and not yet closed. Any other FILE *
// (a closed stream, one moved by pointer arithmetic, one made from a number or through a union)
// is reported, so the host is only ever given streams that are open. The standard streams are
// never closed on the host: fclose flushes one and marks it closed for the program, and the
// interpreter's own reports and prompts go on reaching the terminal.
// Tested by tests/programs/stdio/stream_checks.c, stream_refused.c, stream_closed_stdout.c and
// null_stream.c.
#pragma once
#include <cstdio>
#include "library/arguments.h"

struct ParserCursor;

// Only the three standard streams open (the stdio set-up of each run).
void ResetOpenStreams();
bool IsOpenStream(FILE *stream);
// A stream argument: null stays null (the rows fail on it as on a closed stream); any other
// stream that is not open ends the run with "not an open stream".
FILE *RequireOpenStream(ParserCursor *cursor, FILE *stream);
// The same of a FILE * argument.
inline FILE *StreamArgument(ParserCursor *cursor, ValueCell *argument) {
    return RequireOpenStream(cursor, static_cast<FILE *>(ArgPointer(argument)));
}
// A stream the host has just opened for the program (null: none).
FILE *StreamOpened(FILE *stream);
// fclose and freopen of an open stream; the stream is not open afterwards, unless freopen
// gives it back.
int CloseStream(FILE *stream);
FILE *ReopenStream(const char *path, const char *mode, FILE *stream);
