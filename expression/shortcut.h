// The shortcut of the expression reader (shortcut.cpp).
#pragma once
#include <cstdint>
#include "core/shared_strings.h"

struct ParserCursor;
struct ValueCell;

// What the caller does with the expression's value.
enum class ShortcutUse : uint8_t {
    Cell,    // takes the cell the general reader would leave
    Effect,  // runs it for its effects only
    Number,  // reads it as an int, where it is a number
    Integer, // reads it as an int, where it is of an int kind (an int parameter's argument)
};

enum ShortcutResult : uint8_t {
    ShortcutDeclined,  // nothing done, the cursor unmoved: the general reader's to read
    ShortcutCell,      // *result is the cell the general reader would leave on the stack
    ShortcutNumber,    // *number is the value read as an int; nothing is left on the stack
    ShortcutDone,      // run for its effects; nothing is left on the stack
};

// In execution mode, at the start of an expression in a text outside an inactive section (name:
// its first token, already read, with its visible value variable; or null, with the cursor at
// the expression's start): the whole expression where the shortcut takes it, the cursor left
// where the general reader would leave it. A number is given only for a numeric value; any
// other value comes as a cell.
ShortcutResult ReadExpressionShortcut(ParserCursor *cursor, SharedString name, ValueCell *variable, ShortcutUse use,
                                      ValueCell **result, int32_t *number);
// ReadExpressionShortcut with only its readers for calls and the fast reader: where its forms of
// their own declined the last time and these read it (expression_routes.h).
ShortcutResult ReadCallsShortcut(ParserCursor *cursor, SharedString name, ValueCell *variable, ShortcutUse use,
                                 ValueCell **result, int32_t *number);
// ReadExpressionShortcut without its forms of their own: for an expression that the simple forms
// have declined already.
ShortcutResult ReadOtherShortcut(ParserCursor *cursor, SharedString name, ValueCell *variable, ShortcutUse use,
                                 ValueCell **result, int32_t *number);
struct HeldStart;
// The expression read on from a start another reader has read, after a call it made (the cursor
// behind it): by the fast reader where the start is a value, a value and an operator that only
// computes (with its right operand's first operand or without), or an assignment's destination,
// operator and source's first operand, all outside brackets; else by the held reader.
ShortcutResult ReadOtherShortcutAfter(ParserCursor *cursor, const HeldStart &start, ShortcutUse use,
                                      ValueCell **result, int32_t *number);
