// The stream rows of "stdio.h" that need more than forwarding to the host function of the same
// name: a guard against null FILE pointers and streams that are not open, the rows that open
// and close streams, and the rows whose host types are wider than the program's (file
// positions, sizes) or whose host behaviour would outlive the program's storage (setbuf,
// setvbuf). Tested by tests/programs/stdio/file_roundtrip.c, null_stream.c, stream_*.c,
// streams.c and gets.c.
#pragma once
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <type_traits>
#include "library/host_call.h"
#include "library/library.h"
#include "library/open_streams.h"
#include "types/types.h"
#include "types/variables.h"

// The buffer size gets() reads with; the storage under GETS_MAX.
extern int32_t GetsMaxValue;

// Every FILE * argument must be an open stream or null (open_streams.h); whether one is null.
template <class Parameter>
bool IsNullStream(ParserCursor *cursor, ValueCell *argument) {
    if constexpr (std::is_same_v<Parameter, FILE *>)
        return StreamArgument(cursor, argument) == nullptr;
    else
        return false;
}

template <class Result, class... Parameters, std::size_t... Index>
bool HasNullStream(ParserCursor *cursor, Result (*)(Parameters...), ValueCell **args, std::index_sequence<Index...>) {
    return (IsNullStream<Parameters>(cursor, args[Index]) || ...);
}

template <class Result, class... Parameters>
void StoreStreamFailure(Result (*)(Parameters...), ValueCell *result, int failure) {
    if constexpr (std::is_pointer_v<Result>)
        ResultPointer(result, nullptr);
    else if constexpr (!std::is_void_v<Result>)
        ResultInt(result, failure);
}

// A plain stream row. The host library would crash on a null FILE pointer (what an unchecked
// fopen that failed leaves behind), so such a call fails as on a closed stream instead: errno
// becomes EBADF and the result is the row's failure value (null for a pointer result).
template <auto HostFunction, int FailureResult = EOF>
void ForwardStreamCall(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount) {
    if (HasNullStream(cursor, HostFunction, args, std::make_index_sequence<HostArity(HostFunction)>())) {
        errno = EBADF;
        StoreStreamFailure(HostFunction, result, FailureResult);
        return;
    }
    ForwardToHost<HostFunction>(cursor, result, args, argCount);
}

void ReadBlocks(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);      // fread
void WriteBlocks(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);     // fwrite
void TellPosition(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);    // ftell
void GetPosition(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);     // fgetpos
void SetPosition(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);     // fsetpos
void SetBuffer(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);       // setbuf
void SetBufferMode(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);   // setvbuf
void GetLine(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);         // gets
void OpenFile(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);        // fopen
void ReopenFile(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);      // freopen
void CloseFile(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);       // fclose
void OpenTemporaryFile(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);  // tmpfile
void FlushStream(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);     // fflush

// A row that works on a standard stream without naming it (printf and puts on stdout, getchar
// and scanf on stdin, perror on stderr): once the program has closed that stream, the row
// fails as on a closed stream (errno EBADF; EOF, or null for gets) without reaching the host.
template <FILE **Standard, LibraryHandler Handler>
void OnStandardStream(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount) {
    if (IsOpenStream(*Standard))
        return Handler(cursor, result, args, argCount);
    errno = EBADF;
    if (result->Type->Kind == KindPointer)
        ResultPointer(result, nullptr);
    else if (result->Type->Kind != KindVoid)
        ResultInt(result, EOF);
}
