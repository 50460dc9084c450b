// The pair forms of the expression shortcut (shortcut_pairs.cpp).
#pragma once
#include <cstdint>
#include "parser/declarations.h"

struct ParserCursor;
struct ValueCell;

// The number of a macro without parameters whose body is one int or char literal.
inline bool SimpleMacroNumber(ValueCell *macro, int32_t *number) {
    const MacroInfo *info = MacroInfoOf(macro);
    *number = info->IntegerValue;
    return info->IsIntegerLiteral;
}

// "a" or "a op b" at the cursor, for a use that reads it as an int: its value, the cursor left
// as ReadExpressionShortcut leaves it; false, nothing done, for anything else.
bool ReadSimplePair(ParserCursor *cursor, int32_t *number);
// "*" name op b at the cursor, the name's pointer one to an int kind and its target in memory
// the program owns, b as in a pair: as ReadSimplePair.
bool ReadTargetPair(ParserCursor *cursor, int32_t *number);
// The expression statement after the name of a variable, already read and visible as given,
// where it is one of the statement forms tried before the whole shortcut: for an int or char
// variable its step or its assignment or compound assignment of a pair, for a pointer its step
// or assignment (shortcut_pointers.h), for a variable that holds records the copy of a record
// (shortcut_records.h). Run, the cursor left as ReadExpressionShortcut leaves it; false,
// nothing done, for anything else.
bool ReadStatementShortcut(ParserCursor *cursor, ValueCell *given);
