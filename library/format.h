// The printf and scanf engines over the interpreted program's own argument cells: FormatOutput
// hands each conversion with exactly one value to the host's formatted output and gathers the
// result in a stream or a character buffer; FormatInput checks the pointer arguments and hands
// the format to the host's formatted input. The handlers that choose destinations live in
// library/stdio_format.cpp. Tested by the program tests under tests/programs/stdio and by
// tests/unit/format_test.cpp.
#pragma once
#include <cstdio>
#include "core/pool.h"
#include "types/types.h"
#include "types/variables.h"

struct ParserCursor;

// The arguments an engine works on: the Args slot that holds the format, and how many
// arguments the call wrote behind it (their cells follow the format's cell on the stack).
struct VarArgList {
    ValueCell **FormatSlot;
    int ExtraCount;
};

// Where FormatOutput writes: a stream, or a buffer with SpaceLeft bytes still free including
// the one kept for the terminating NUL (negative: unbounded). With OverflowReport set, SpaceLeft
// is what the program owns at the buffer, and output that does not fit is reported there.
struct OutputSink {
    FILE *Stream;
    char *Position;
    int SpaceLeft;
    int Count;
    ParserCursor *OverflowReport = nullptr;
};

// "%" and at most 79 further characters of a conversion, and the terminator.
constexpr int CONVERSION_CHUNK_SIZE = 81;
constexpr int CONVERSION_CHUNK_LIMIT = CONVERSION_CHUNK_SIZE - 1;
constexpr int SCANF_MAX_ARGUMENTS = 10;

// A cell on the stack is its header and, when its data lies on the stack, that data behind it;
// the next extra argument starts right after.
inline ValueCell *NextExtraArgument(ValueCell *cell) {
    unsigned char *next =
        reinterpret_cast<unsigned char *>(cell) + VALUE_CELL_SIZE + RoundToGranule(StackFootprintOfValue(cell));
    return reinterpret_cast<ValueCell *>(next);
}

void SinkPutChar(int ch, OutputSink *sink);
void SinkPutText(const char *text, OutputSink *sink);
void SinkFormatInt(OutputSink *sink, const char *chunk, int value);
#ifndef TARVO_INTEGER_ONLY
void SinkFormatDouble(OutputSink *sink, const char *chunk, double value);
#endif
void SinkFormatPointer(OutputSink *sink, const char *chunk, void *value);

// Writes to the stream when it is not null, else to the buffer (bufferSize negative: as far as
// the program owns memory at it; a null buffer stores nothing but still counts). A buffer, a
// "%s" text and a "%n" target outside owned memory are reported as "invalid memory access". Returns the number of characters written.
int FormatOutput(ParserCursor *cursor, FILE *stream, char *buffer, int bufferSize, const char *format,
                 VarArgList *args);
// Reads from the stream when it is not null, else from the source text. Returns what the host
// returns: the number of items assigned, or EOF. The source text, the format and every
// destination must lie in owned memory (a "%s" or "%[" without a width as far as it is filled).
int FormatInput(ParserCursor *cursor, FILE *stream, const char *source, const char *format, VarArgList *args);
