// Library results that point at memory the program may then use: heap blocks from malloc,
// calloc, realloc and strdup, and host strings and records. Each becomes owned memory for the
// memory-validity check (core/memory_check.h), and free forgets its block.
// Tested by tests/programs/library (stdlib, string, time) and tests/programs/robustness.
#pragma once
#include "core/memory_check.h"
#include "library/arguments.h"
#include "library/library.h"

void ProgramMalloc(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);
void ProgramCalloc(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);
void ProgramRealloc(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);
void ProgramFree(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);
void ProgramStrdup(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);

// A handler whose char * result is a host string (getenv, strerror, ctime, ...): the string
// becomes read-only owned memory.
template <LibraryHandler Handler>
void HostStringResult(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount) {
    Handler(cursor, result, args, argCount);
    RegisterHostString(static_cast<const char *>(ArgPointer(result)));
}
