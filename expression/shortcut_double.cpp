// The double forms of the expression shortcut, tried after its simple int forms for an
// expression statement that begins with an assignable double name or element of a double array:
// "=" or one of "+=" "-=" "*=" "/=" and a chain "a { op b }" with the operators from the
// comparisons to "*" "/" "%". Operands are double and int-kind variables, elements of double and
// int-kind arrays inside their length (indexed by a simple int chain), number literals, literal
// macros and bracketed chains, each after any prefix "+" and "-". Two ints combine as ints (an
// int division by zero declines: the general reader reports it), a double with a number as
// doubles (x / 0.0 is an infinity), a comparison gives an int. Nothing is stored before the
// whole statement is read. Read straight from the token bytes, with the cursor left where the
// general reader leaves it.
// Tested by tests/programs/expressions/shortcut_double*.
#ifndef TARVO_INTEGER_ONLY
#include "expression/shortcut_double.h"
#include <cstdint>
#include "core/data_access.h"
#include "expression/floating_fast.h"
#include "expression/integer_operators.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_scan.h"
#include "expression/shortcut_simple.h"
#include "lexer/token_stream.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// Deeper brackets are left to the shortcut's reader.
constexpr int MaxBracketDepth = 8;

// A value as the general reader holds it: a double, or an int (int-kind operands, results of
// two ints, comparisons).
struct ChainValue {
    double Double;
    int32_t Int;
    bool IsDouble;
};

inline void SetDouble(ChainValue *value, double number) {
    value->Double = number;
    value->IsDouble = true;
}

inline void SetInt(ChainValue *value, int32_t number) {
    value->Int = number;
    value->IsDouble = false;
}

// An int enters a double operation as its signed 32-bit reading.
inline double DoubleOf(const ChainValue &value) {
    return value.IsDouble ? value.Double : static_cast<double>(value.Int);
}

// b op t, into b; false where the general reader would do anything else: apply the operator
// otherwise to these operands, or report an int division by zero.
inline bool ApplyOperator(TokenCode op, ChainValue *b, const ChainValue &t) {
    if (!b->IsDouble && !t.IsDouble)
        return IntegerArithmetic(op, b->Int, t.Int, &b->Int);
    double left = DoubleOf(*b);
    double right = DoubleOf(t);
    b->IsDouble = DoubleArithmetic(op, left, right, &b->Double);
    return b->IsDouble || Comparison(op, left, right, &b->Int);
}

// array "[" index "]", the scan on the '[', the index inside the array's length: the element as
// a cell over the array's storage. The commonest index, an int variable with the brackets on its
// line, is read here; any other goes to the simple int reader.
inline bool ReadElement(TokenScan *scan, ValueCell *array, ValueCell *element) {
    auto readOther = [&] { return ReadSimpleIndex(&scan->Pos, &scan->Line, &scan->Column, array, element); };
    unsigned char *open = scan->Pos;
    unsigned char *name = open + TokenWidthOfOrdinary(TokenOpenSquare);
    unsigned char *close = name + TokenWidthOfOrdinary(TokenIdentifier);
    if (open[0] != TokenOpenSquare || name[0] != TokenIdentifier || close[0] != TokenCloseSquare)
        return readOther();
    return ReadElementByName(scan, array, element, name, 0, close, readOther);
}

// The value of a double or int-kind cell.
inline void SetNumberOf(ChainValue *value, ValueCell *cell) {
    if (cell->Type->Kind == KindDouble)
        SetDouble(value, LoadValue<double>(cell->Data));
    else
        SetInt(value, IntegerOperand(cell));
}

// The value of an int, char or floating literal from its code and inline bytes.
inline bool SetLiteral(ChainValue *value, unsigned token, const unsigned char *bytes) {
    switch (token) {
    case TokenIntegerLiteral: SetInt(value, LoadInt(bytes)); return true;
    case TokenCharLiteral: SetInt(value, bytes[0]); return true;
    case TokenFloatLiteral: SetDouble(value, LoadValue<double>(bytes)); return true;
    default: return false;
    }
}

// A name at pos: a double or int-kind variable, an element of a double or int-kind array, or a
// literal macro; a call is the general reader's.
bool ReadNameOperand(TokenScan *scan, unsigned char *pos, ChainValue *value) {
    unsigned char *after = pos + TokenWidthOfOrdinary(TokenIdentifier);
    if (after[0] == TokenOpenParen) {
        scan->CallAhead = true;
        return false;
    }
    ValueCell *cell = VisibleValue(NameInToken(pos + 2));
    if (cell == nullptr || !PassAfterName(scan, after))
        return false;
    TypeDesc *type = cell->Type;
    if (type->Kind == KindDouble || IsIntegerKind(type->Kind)) {
        SetNumberOf(value, cell);
        return true;
    }
    if (type->Kind == KindMacro) {
        TokenCode token;
        const unsigned char *bytes;
        return LiteralMacroBody(cell, &token, &bytes) && SetLiteral(value, token, bytes);
    }
    ValueCell element;
    if (type->Kind != KindArray || (type->Parent->Kind != KindDouble && !IsIntegerKind(type->Parent->Kind)) ||
        !ReadElement(scan, cell, &element))
        return false;
    SetNumberOf(value, &element);
    return true;
}

bool ReadChain(TokenScan *scan, ChainValue *value);

// "(" chain ")", the scan on the '('.
bool ReadBracket(TokenScan *scan, unsigned char *open, ChainValue *value) {
    return ReadBracketed(scan, open, MaxBracketDepth, [&] { return ReadChain(scan, value); });
}

// { "+" | "-" } (name | literal | "(" chain ")"), the scan left behind it.
bool ReadOperand(TokenScan *scan, ChainValue *value) {
    unsigned char *pos = PassLineEndsAt(scan->Pos, &scan->Line);
    bool negated = false;
    while (pos[0] == TokenMinus || pos[0] == TokenPlus) {
        negated ^= pos[0] == TokenMinus;
        pos = PassLineEndsAt(pos + TokenWidthOfOrdinary(TokenMinus), &scan->Line);
    }
    if (pos[0] == TokenIdentifier) {
        if (!ReadNameOperand(scan, pos, value))
            return false;
    } else if (pos[0] == TokenOpenParen) {
        if (!ReadBracket(scan, pos, value))
            return false;
    } else {
        if (!SetLiteral(value, pos[0], pos + 2))
            return false;
        scan->Column = pos[1];
        scan->Pos = pos + TokenWidthOfOrdinary(pos[0]);
    }
    if (negated) {
        if (value->IsDouble)
            value->Double = -value->Double;
        else
            value->Int = WrapNeg(value->Int);
    }
    return true;
}

// What a token is to a chain: an end of the expression, an operator the chain takes (by its
// level: the comparisons and those that bind tighter), or neither.
constexpr uint8_t ChainEnd = 1;
constexpr uint8_t LowestChainLevel = LevelOf(TokenEqualEqual);

struct ChainTokenTable {
    uint8_t Classes[256];
};
constexpr ChainTokenTable MakeChainTokenTable() {
    ChainTokenTable table{};
    for (int code = 0; code < 256; code++) {
        auto token = static_cast<TokenCode>(code);
        if (EndsExpression(token))
            table.Classes[code] = ChainEnd;
        else if (IsChainOperator(token) && LevelOf(token) >= LowestChainLevel)
            table.Classes[code] = LevelOf(token);
    }
    return table;
}
inline constexpr ChainTokenTable ChainTokens = MakeChainTokenTable();

// Operands and pending operators of a chain, applied by precedence, left to right; the pending
// operators rise strictly in level, so the levels bound their number.
struct Chain {
    static constexpr int MaxPending = HighestChainLevel - LowestChainLevel + 1;
    ChainValue Values[MaxPending + 1];
    TokenCode Operators[MaxPending];
    uint8_t Levels[MaxPending];
    int Pending = 0;

    bool ApplyDownTo(int level) {
        while (Pending > 0 && Levels[Pending - 1] >= level) {
            Pending--;
            if (!ApplyOperator(Operators[Pending], &Values[Pending], Values[Pending + 1]))
                return false;
        }
        return true;
    }
};

// a { op b } up to a token that ends the expression, the scan left before it.
bool ReadChain(TokenScan *scan, ChainValue *value) {
    Chain chain;
    for (;;) {
        if (!ReadOperand(scan, &chain.Values[chain.Pending]))
            return false;
        int32_t line = scan->Line;
        unsigned char *pos = PassLineEndsAt(scan->Pos, &line);
        auto op = static_cast<TokenCode>(pos[0]);
        uint8_t level = ChainTokens.Classes[op];
        if (level == ChainEnd)
            break;
        if (level == 0 || !chain.ApplyDownTo(level))
            return false;
        chain.Operators[chain.Pending] = op;
        chain.Levels[chain.Pending++] = level;
        scan->Line = line;
        scan->Column = pos[1];
        scan->Pos = pos + TokenWidthOfOrdinary(op);
    }
    if (!chain.ApplyDownTo(LowestChainLevel))
        return false;
    *value = chain.Values[0];
    return true;
}

}  // namespace

// Out of line: in line it would grow the shortcut's entry, and the inlining around that entry
// then changes for the worse for every other statement.
[[gnu::noinline]] bool ReadDoubleAssignment(ParserCursor *cursor, ValueCell *given, bool *atCall) {
    bool isArray = given->Type->Kind == KindArray;
    TokenScan scan{cursor->Pos, cursor->Line, cursor->Column};
    ValueCell element;
    ValueCell *destination = given;
    if (!PassAfterName(&scan, scan.Pos))
        return false;
    if (isArray) {
        if (!ReadElement(&scan, given, &element))
            return false;
        destination = &element;
    }
    unsigned char *pos = PassLineEndsAt(scan.Pos, &scan.Line);
    auto op = static_cast<TokenCode>(pos[0]);
    if (!destination->IsAssignable || op < TokenAssign || op > TokenSlashAssign)
        return false;
    scan.Column = pos[1];
    scan.Pos = pos + TokenWidthOfOrdinary(op);
    ChainValue source;
    if (!ReadChain(&scan, &source)) {
        *atCall = scan.CallAhead;
        return false;
    }
    double value = DoubleOf(source);
    if (op != TokenAssign)
        DoubleArithmetic(CompoundArithmetic(op), LoadValue<double>(destination->Data), value, &value);
    StoreValue(destination->Data, value);
    MoveCursorTo(cursor, scan);
    return true;
}
#endif
