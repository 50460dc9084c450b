// The int shortcut of the expression reader (integer_shortcut.cpp).
#pragma once
#include "core/shared_strings.h"

struct ParserCursor;
struct ValueCell;

// In execution mode, at the start of an expression in a text (*name: its first token, already
// read, with its visible value *variable or null): the whole expression when it is made only of int-kind
// operands and operators that only compute, or a plain or compound assignment of such to an
// int-kind name, or a postfix step of one. *result is the int cell the general reader would
// leave. False, with nothing done, for anything else: the cursor is then where it was, or, where
// the expression begins with a visible name, just after it, with *name and *variable set to it
// (the general reader goes on from there).
bool ReadIntegerShortcut(ParserCursor *cursor, SharedString *name, ValueCell **variable, ValueCell **result);
