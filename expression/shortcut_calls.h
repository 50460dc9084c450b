// The commonest expressions with calls (shortcut_calls.cpp).
#pragma once
#include <cstdint>
#include "core/shared_strings.h"
#include "expression/shortcut.h"
#include "expression/shortcut_grammar.h"
#include "lexer/token_stream.h"

struct ParserCursor;
struct ValueCell;

// The expression at the cursor, for a use that reads it as an int (ShortcutUse::Number or
// Integer), where it begins with a call (BeginsWithCall): its result for the use, as
// ReadExpressionShortcut gives it.
ShortcutResult ReadNumberCallShortcut(ParserCursor *cursor, ShortcutUse use, ValueCell **result, int32_t *number);
// The expression statement after its first token, a name with its visible value (destination):
// run where it is a call statement or the assignment of a call; as ReadExpressionShortcut runs
// it otherwise.
ShortcutResult RunAssignedCall(ParserCursor *cursor, SharedString name, ValueCell *destination);
// An expression whose first token after its line ends is a name with its '(' right behind it:
// the simple forms stop at that call at once, and the call forms are what reads it.
inline bool BeginsWithCall(unsigned char *pos) {
    int32_t lines = 0;
    pos = PassLineEndsAt(pos, &lines);
    return pos[0] == TokenIdentifier && pos[TokenWidthOfOrdinary(TokenIdentifier)] == TokenOpenParen;
}
