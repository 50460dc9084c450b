// The simple forms of the expression shortcut (shortcut_simple.cpp).
#pragma once
#include <cstdint>
#include "core/shared_strings.h"
#include "expression/shortcut.h"
#include "expression/shortcut_pairs.h"
#include "lexer/tokens.h"
#include "types/types.h"
#include "types/variables.h"

struct ParserCursor;
struct TokenScan;

// An array of an int kind, whose elements the simple forms read and assign.
[[gnu::always_inline]] inline bool IsIntArray(const ValueCell *cell) {
    return cell->Type->Kind == KindArray && IsIntegerKind(cell->Type->Parent->Kind);
}

// The expression at the cursor (name: its first token, already read, with its visible value
// given; or null) where it is one of the simple forms: true with the result given for the use,
// as ReadExpressionShortcut gives it. Also true, with ShortcutDeclined and nothing done, where it
// reads up to a call, which the shortcut's reader declines as well; false, nothing done, for
// anything else.
bool ReadSimpleShortcut(ParserCursor *cursor, SharedString name, ValueCell *given, ShortcutUse use,
                        ShortcutResult *outcome, ValueCell **result, int32_t *number);
// The expression at the cursor where it is a simple chain, for a use that reads it as an int
// (ShortcutUse::Number or Integer): its value, the cursor left as ReadExpressionShortcut leaves
// it; not read, nothing done, for anything else. What ReadSimpleNumber (shortcut_pairs.h) leaves.
NumberRead ReadSimpleChainNumber(ParserCursor *cursor);
// The rest of a chain of three operands or more, "first op second" read and the scan before
// next, the token after them: its value, the scan left where the general reader leaves it;
// false for anything else. For the readers that find a longer chain after the start of a pair.
bool ReadSimpleChain(TokenScan *scan, int32_t first, TokenCode op, int32_t second, TokenCode next, int32_t *value);
// The expression statement after the name of an assignable int-kind variable, already read and
// visible as given, where it is its step, assignment or compound assignment of a simple value:
// run, the cursor left as ReadExpressionShortcut leaves it; false, nothing done, for anything else.
bool ReadSimpleStatement(ParserCursor *cursor, ValueCell *given);
// The same after the name of an int array, for the step or assignment of one of its elements
// (array "[" chain "]" as ReadSimpleElement reads it).
bool ReadSimpleElementStatement(ParserCursor *cursor, ValueCell *array);
// array "[" chain "]", the scan on the '[', where the chain is one of the simple int forms and
// the index lies inside the array's length: the element as a cell over the array's storage
// (assignable where the array is, no access check can fail), the scan left behind the ']';
// false for anything else.
bool ReadSimpleElement(TokenScan *scan, ValueCell *array, ValueCell *element);
// The same at the place (*pos, *line, *column), *pos on the '[', left unchanged where it fails.
bool ReadSimpleIndex(unsigned char **pos, int32_t *line, uint8_t *column, ValueCell *array, ValueCell *element);
