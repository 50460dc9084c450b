// The call forms of the expression shortcut (shortcut_calls.cpp).
#pragma once
#include <cstdint>
#include "core/shared_strings.h"
#include "expression/shortcut.h"
#include "expression/shortcut_grammar.h"
#include "lexer/token_stream.h"

struct ParserCursor;
struct ValueCell;

// The expression at the cursor (name: its first token, already read, with its visible value
// given; or null) where it begins as one of the call forms: its result for the use, as
// ReadExpressionShortcut gives it; ShortcutDeclined, nothing done, where it is not one before
// its first call. The calls are made as they are read, each once: whatever follows a call that
// is not of these forms is read on by the general reader from there.
ShortcutResult ReadCallShortcut(ParserCursor *cursor, SharedString name, ValueCell *given, ShortcutUse use,
                                ValueCell **result, int32_t *number);
// ReadCallShortcut without a name read, for a use that reads the expression as an int
// (ShortcutUse::Number or Integer).
ShortcutResult ReadNumberCallShortcut(ParserCursor *cursor, ShortcutUse use, ValueCell **result, int32_t *number);
// An expression whose first token after its line ends is a name with its '(' right behind it:
// the simple forms stop at that call at once, and the call forms are what reads it.
inline bool BeginsWithCall(unsigned char *pos) {
    int32_t lines = 0;
    pos = PassLineEndsAt(pos, &lines);
    return pos[0] == TokenIdentifier && pos[TokenWidthOfOrdinary(TokenIdentifier)] == TokenOpenParen;
}
