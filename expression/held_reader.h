// The expression reader over a stack held in its own array (held_reader.cpp).
#pragma once
#include <cstdint>
#include "core/shared_strings.h"
#include "expression/expression.h"
#include "expression/shortcut.h"
#include "expression/shortcut_values.h"
#include "lexer/token_stream.h"

struct ParserCursor;
struct ValueCell;

// The value an expression gave, for the use, as ReadExpressionShortcut gives it.
ShortcutResult GiveOperand(ParserCursor *cursor, shortcut::Operand *value, ShortcutUse use, ValueCell **result,
                           int32_t *number);

// The result of a call whose result type copies as bytes (CopiesAsBytes), held by value with its
// own type.
void HoldCallResult(shortcut::Operand *operand, const ValueCell *value);

// The held stack's entries: a value (Order OrderNone) or an operator with its level (table level
// plus the bracket level) and the place of its token, where its reports point.
struct HeldEntry {
    shortcut::Operand Value;
    TokenCode Token;
    OperatorOrder Order;
    uint16_t Level;
    uint8_t Column;
    decltype(ParserCursor::Line) Line;
};

// Deeper stacks go on as cells.
constexpr int HeldCapacity = 16;

// Held entries, bottom first: the held stack's own, and those another reader hands on to it.
struct HeldEntries {
    HeldEntry Entries[HeldCapacity];
    int Count = 0;

    void PushValue(const shortcut::Operand &value) {
        Entries[Count].Value = value;
        Entries[Count++].Order = OrderNone;
    }
    void PushOperator(TokenCode token, OperatorOrder order, int level, decltype(ParserCursor::Line) line,
                      uint8_t column) {
        HeldEntry &entry = Entries[Count++];
        entry.Token = token;
        entry.Order = order;
        entry.Level = static_cast<uint16_t>(level);
        entry.Line = line;
        entry.Column = column;
    }
};

// The start of an expression that another reader has read and hands on, the cursor behind it:
// its entries as the held stack holds them, the brackets open (the bracket level) and the level
// above which a decided "&&" or "||" leaves its right operand unevaluated; an operand comes next
// where there is no entry or the last is an operator.
struct HeldStart : HeldEntries {
    int BracketLevel = 0;
    int IgnoreLevel = UnsetIgnoreLevel;
};

// In execution mode, outside interactive input and inactive sections, the expression read on from
// such a start to its end: its result for the use, as ReadExpressionShortcut gives it.
ShortcutResult ReadHeldExpressionAfter(ParserCursor *cursor, const HeldStart &start, ShortcutUse use,
                                       ValueCell **result, int32_t *number);
