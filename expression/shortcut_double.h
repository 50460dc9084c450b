// The double forms of the expression shortcut (shortcut_double.cpp), full configuration only.
#pragma once
#ifndef TARVO_INTEGER_ONLY
#include "types/types.h"
#include "types/variables.h"

struct ParserCursor;

// The double forms after a name that is a double or an array of doubles.
bool ReadDoubleAssignment(ParserCursor *cursor, ValueCell *given, bool *atCall);

// An expression run for its effects, after a given name (its first token, already read, with its
// visible value given): true, run, where it is one of the double forms; false, nothing done, for
// anything else, with *atCall where the reading stopped at a call (which the shortcut's reader
// declines too). The destination's type is looked at here, so that other statements do not pay
// for a call.
inline bool ReadDoubleShortcut(ParserCursor *cursor, ValueCell *given, bool *atCall) {
    TypeDesc *type = given->Type;
    if (type->Kind == KindArray)
        type = type->Parent;
    return type->Kind == KindDouble && ReadDoubleAssignment(cursor, given, atCall);
}
#endif
