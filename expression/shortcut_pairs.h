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

// What a reader of an int gives back, in one register: the value where it was read.
struct NumberRead {
    int32_t Value;
    bool Read;
};
inline constexpr NumberRead NotRead{0, false};

// The expression at the cursor where it is a simple chain, for a use that reads it as an int
// (ShortcutUse::Number or Integer), as conditions and int arguments mostly are: its value, the
// cursor left as ReadExpressionShortcut leaves it; not read, nothing done, for anything else. Its
// commonest cases, "a", "a op b" and "*" name op b, are read here; a longer chain is read on
// from there by the simple chain reader, and any other form is ReadSimpleChainNumber's
// (shortcut_simple.h).
NumberRead ReadSimpleNumber(ParserCursor *cursor);
// The expression statement after the name of a variable, already read and visible as given,
// where it is one of the statement forms tried before the whole shortcut: for an int or char
// variable its step or its assignment or compound assignment of a pair, or of another simple
// value (ReadSimpleStatement), for a pointer its step or assignment (shortcut_pointers.h), for an
// int array an element's (ReadSimpleElementStatement), for a variable that holds records the
// copy of a record (shortcut_records.h). Run, the cursor left as
// ReadExpressionShortcut leaves it; false, nothing done, for anything else.
bool ReadStatementShortcut(ParserCursor *cursor, ValueCell *given);
