// Memory checks of library handlers' pointer arguments: before a handler reads or writes
// through a program pointer, the bytes it will touch must be owned by the program (the check
// of core/memory_check.h), else the run ends with "invalid memory access". A table row wraps
// its handler as CheckedCall<Handler, checks...>, each check naming the arguments it looks at.
// Covers the string.h, stdio, stdlib, unistd and time rows that take buffers or texts; the
// formatted I/O engines check their own buffers and arguments (library/format_output.cpp,
// library/format_input.cpp). Tested by tests/programs/robustness.
#pragma once
#include <cstddef>
#include <cstdint>
#include "library/arguments.h"
#include "library/library.h"

using ArgumentCheck = void (*)(ParserCursor *cursor, ValueCell **args);

template <LibraryHandler Handler, ArgumentCheck... Checks>
void CheckedCall(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount) {
    (Checks(cursor, args), ...);
    Handler(cursor, result, args, argCount);
}

// Reports unless size bytes from address are owned (and writable when asked); 0 bytes pass.
// Read-only bytes asked for writing are "can't assign to this", as a direct store there.
void RequireOwned(ParserCursor *cursor, const void *address, size_t size, bool forWriting);
// How many writable bytes from address on the program owns; reports when there are none.
size_t RequireWritableBytes(ParserCursor *cursor, void *address);
// Reports unless a NUL ends the text inside owned memory; gives the text's length.
size_t RequireText(ParserCursor *cursor, const char *text);
// The length of the text up to at most limit characters, all of them owned.
size_t RequireTextUpTo(ParserCursor *cursor, const char *text, size_t limit);

// Whether the two ranges share a byte (a copy between them must not be handed to the host).
inline bool Overlaps(const void *first, size_t firstSize, const void *second, size_t secondSize) {
    auto a = reinterpret_cast<uintptr_t>(first), b = reinterpret_cast<uintptr_t>(second);
    return a < b + secondSize && b < a + firstSize;
}

// A NUL-terminated text at argument Index.
template <int Index>
void Text(ParserCursor *cursor, ValueCell **args) { RequireText(cursor, ArgText(args[Index])); }

// The same, where a null pointer means "none" (perror).
template <int Index>
void TextOrNull(ParserCursor *cursor, ValueCell **args) {
    if (ArgText(args[Index]) != nullptr)
        RequireText(cursor, ArgText(args[Index]));
}

// The same, where a null pointer means "none" (time, strtol's end pointer).
template <int Index, size_t Bytes, bool ForWriting>
void OwnedOrNull(ParserCursor *cursor, ValueCell **args) {
    if (ArgPointer(args[Index]) != nullptr)
        RequireOwned(cursor, ArgPointer(args[Index]), Bytes, ForWriting);
}

// A fixed number of bytes at argument Index (an int, a struct tm).
template <int Index, size_t Bytes, bool ForWriting>
void Owned(ParserCursor *cursor, ValueCell **args) {
    RequireOwned(cursor, ArgPointer(args[Index]), Bytes, ForWriting);
}

// Argument Index is read for as many bytes as argument Count says.
template <int Index, int Count>
void Readable(ParserCursor *cursor, ValueCell **args) {
    RequireOwned(cursor, ArgPointer(args[Index]), ArgUnsigned(args[Count]), false);
}

// Argument Index is written for as many bytes as argument Count says.
template <int Index, int Count>
void Writable(ParserCursor *cursor, ValueCell **args) {
    RequireOwned(cursor, ArgPointer(args[Index]), ArgUnsigned(args[Count]), true);
}

// The same, where a null pointer lets the host allocate (getcwd).
template <int Index, int Count>
void WritableOrNull(ParserCursor *cursor, ValueCell **args) {
    if (ArgPointer(args[Index]) != nullptr)
        RequireOwned(cursor, ArgPointer(args[Index]), ArgUnsigned(args[Count]), true);
}

// Count blocks of Size bytes at argument Index (fread, fwrite); sizes below 1 touch nothing.
template <int Index, int Size, int Count, bool ForWriting>
void Blocks(ParserCursor *cursor, ValueCell **args) {
    int32_t size = ArgInt(args[Size]);
    int32_t count = ArgInt(args[Count]);
    if (size > 0 && count > 0)
        RequireOwned(cursor, ArgPointer(args[Index]), static_cast<size_t>(size) * static_cast<size_t>(count),
                     ForWriting);
}

// A text of at most Count characters at argument Index (strncmp's texts).
template <int Index, int Count>
void TextUpTo(ParserCursor *cursor, ValueCell **args) {
    RequireTextUpTo(cursor, ArgText(args[Index]), ArgUnsigned(args[Count]));
}
