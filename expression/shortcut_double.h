// The double forms of the expression shortcut (shortcut_double.cpp), full configuration only.
#pragma once
#ifndef TARVO_INTEGER_ONLY

struct ParserCursor;
struct ValueCell;

// An expression run for its effects, after a given name (its first token, already read, with its
// visible value given): true, run, where it is one of the double forms; false, nothing done, for
// anything else.
bool ReadDoubleShortcut(ParserCursor *cursor, ValueCell *given);
#endif
