// The expression reader over a stack held in its own array (held_reader.cpp).
#pragma once
#include <cstdint>
#include "core/shared_strings.h"
#include "expression/shortcut.h"
#include "expression/shortcut_values.h"
#include "lexer/token_stream.h"

struct ParserCursor;
struct ValueCell;

// In execution mode, outside interactive input and inactive sections, the whole expression at
// the cursor (name: its first token, already read, with its visible value; or null): its result
// for the use, as ReadExpressionShortcut gives it. Declined only where there is no expression,
// nothing read.
ShortcutResult ReadHeldExpression(ParserCursor *cursor, SharedString name, ValueCell *variable, ShortcutUse use,
                                  ValueCell **result, int32_t *number);

// A call's result type that the held stack holds by value: an int kind, double or pointer.
bool HoldsResultOf(TypeDesc *type);
// The result of such a call, held by value with its own type.
void HoldCallResult(shortcut::Operand *operand, const ValueCell *value);

// The start of an expression that another reader has read and hands on: one or two operands as
// the held stack holds them with the infix operator between them, or after the one, where it
// was read (Operator TokenNone where not), with the place of its token; the cursor behind them.
struct HeldStart {
    shortcut::Operand Operands[2];
    int OperandCount;
    TokenCode Operator;
    decltype(ParserCursor::Line) OperatorLine;
    uint8_t OperatorColumn;
};

// ReadHeldExpression going on from such a start, outside brackets.
ShortcutResult ReadHeldExpressionAfter(ParserCursor *cursor, const HeldStart &start, ShortcutUse use,
                                       ValueCell **result, int32_t *number);
