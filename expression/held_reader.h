// The expression reader over a stack held in its own array (held_reader.cpp).
#pragma once
#include <cstdint>
#include "core/shared_strings.h"
#include "expression/shortcut.h"

struct ParserCursor;
struct ValueCell;

// In execution mode, outside interactive input and inactive sections, the whole expression at
// the cursor (name: its first token, already read, with its visible value; or null): its result
// for the use, as ReadExpressionShortcut gives it. Declined only where there is no expression,
// nothing read.
ShortcutResult ReadHeldExpression(ParserCursor *cursor, SharedString name, ValueCell *variable, ShortcutUse use,
                                  ValueCell **result, int32_t *number);
