// Where values meet the memory-validity check (core/memory_check.h): registering the storage of
// global and static variables, and checking the part of memory that "*", an index or "->"
// reaches. Tested by tests/programs/robustness.
#pragma once
#include "core/memory_check.h"
#include "types/types.h"

struct ParserCursor;
struct ValueCell;

// A heap variable's data becomes owned memory (not that of functions, macros and type names).
void RegisterVariableStorage(ValueCell *cell);
// Host storage seen through a variable of the type (errno, __argc, ...); a pointer that reaches
// the storage of a variable the program may not assign reads it and cannot store into it.
void RegisterHostStorage(TypeDesc *type, void *storage, bool writable);
void ForgetVariableStorage(ValueCell *cell);
// The strings behind main()'s argument vector, and the vector itself.
void RegisterMainArguments(int argc, char **argv);

// The bytes an access to a value of the type reaches (its compact size).
inline int AccessSize(TypeDesc *type) { return SizeOfType(type, type->ElementCount, true); }
// Whether the value of the type at the address lies in owned memory (*writable: it may be
// written); reports nothing.
inline bool ProbeTargetAccess(TypeDesc *type, const void *address, bool *writable) {
    AccessKind kind;
    if (!ProbeAccess(address, AccessSize(type), &kind))
        return false;
    *writable = kind == AccessReadWrite;
    return true;
}
// Whether an element of the type at the address lies inside the array of that type and data,
// where it needs no further check.
bool InsideArray(TypeDesc *arrayType, const unsigned char *arrayData, TypeDesc *type, const unsigned char *address);

// The value of the type at the address, reached through a pointer: reports "invalid memory
// access" unless it lies in owned memory; true when it may be written.
bool CheckPointerAccess(ParserCursor *cursor, TypeDesc *type, const void *address);
// An element of an array value: within the array it needs no further check.
bool CheckElementAccess(ParserCursor *cursor, const ValueCell *array, TypeDesc *type, const unsigned char *address);
