// The pair forms of the expression shortcut, the commonest conditions, int arguments and
// statements, each read without a frame to speak of before the simple forms' reader:
//   a [ op b ]                       read as an int
//   "*" name op b                    read as an int
//   "*" name cmp b ( "&&" | "||" ) "*" name cmp c   read as an int, the target read once
//   name ( "++" | "--" | assignment-operator a [ op b ] )   as a statement
// where a, b and c are int or char variables, int or char literals or literal macros, the
// operator one that only computes and cmp a comparison, all on one line; the pointer one to an
// int kind whose target lies in memory the program owns; the name's variable an assignable int
// or char. The tokens around a name are looked at before it is looked up, so that other forms
// cost little, and the cursor is left where the general reader leaves it. Where "a op b" or "*"
// name op b goes on as a longer chain, the simple chain reader takes it on from there, and a
// statement's value of other operands is the simple forms' (shortcut_simple.h), instead of the
// whole shortcut's reading it again. The statement entry also takes the statements of pointers and
// int array elements and the copies of records to their readers.
// Tested by tests/programs/expressions/shortcut_simple, shortcut_macros, shortcut_range_tests and
// with the shortcut.
#include "expression/shortcut_pairs.h"
#include <cstdint>
#include "core/data_access.h"
#include "expression/integer_operators.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_pointers.h"
#include "expression/shortcut_records.h"
#include "expression/shortcut_scan.h"
#include "expression/shortcut_simple.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// Which kind of operand a pair reader looks for first: the operands of conditions and int
// arguments are mostly names (a bound is often a macro), an assigned value is more often a
// literal. Measured on the benchmarks.
enum class PairFirst : bool { Literal, Name };

bool IsPairLiteral(unsigned char token) { return token == TokenCharLiteral || token == TokenIntegerLiteral; }

// An operand of a pair at pos: an int or char variable, literal or literal macro, followed by
// an operator that only computes or the expression's end (looked at before a name is looked
// up). *after: the token behind it; *column: the column the general reader leaves (after a name
// the next token's).
template <PairFirst first>
[[gnu::always_inline]] inline bool ReadPairOperand(unsigned char *pos, int32_t *value, unsigned char **after,
                                                   uint8_t *column) {
    if (first == PairFirst::Name ? pos[0] == TokenIdentifier : !IsPairLiteral(pos[0])) {
        unsigned char *next = pos + TokenWidthOfOrdinary(TokenIdentifier);
        if (pos[0] != TokenIdentifier || !FollowsOperand(next[0]))
            return false;
        ValueCell *cell = VisibleValue(NameInToken(pos + 2));
        if (cell == nullptr)
            return false;
        if (!LoadCommonInteger(cell->Type->Kind, cell->Data, value) &&
            (cell->Type->Kind != KindMacro || !SimpleMacroNumber(cell, value)))
            return false;
        *after = next;
        *column = next[1];
        return true;
    }
    if (pos[0] == TokenCharLiteral) {  // the literals from 0 to 255, the commoner
        *value = pos[2];
        *after = pos + TokenWidthOfOrdinary(TokenCharLiteral);
    } else if (pos[0] == TokenIntegerLiteral) {
        *value = LoadInt(pos + 2);
        *after = pos + TokenWidthOfOrdinary(TokenIntegerLiteral);
    } else {
        return false;
    }
    *column = pos[1];
    return FollowsOperand((*after)[0]);
}

// How far the pair reader gets.
enum class PairRead : uint8_t {
    None,    // no pair
    Whole,   // "a" or "a op b" up to a token that ends the expression
    Longer,  // "a op b" and another operator that only computes after it
};

// "a" or "a op b" at pos: Whole with its value, *after and *column as the general reader leaves
// them; Longer with *value a, *op, *right b and *after on the next operator, *column b's.
template <PairFirst first>
[[gnu::always_inline]] inline PairRead ReadPairAt(unsigned char *pos, int32_t *value, TokenCode *op, int32_t *right,
                                                  unsigned char **after, uint8_t *column) {
    if (!ReadPairOperand<first>(pos, value, after, column))
        return PairRead::None;
    *op = static_cast<TokenCode>((*after)[0]);  // an operator where it does not end the expression
    if (EndsExpression(*op))
        return PairRead::Whole;
    if (!ReadPairOperand<first>(*after + TokenWidthOfOrdinary(TokenPlus), right, after, column))
        return PairRead::None;  // every operator as wide as "+"
    if (!EndsExpression(static_cast<TokenCode>((*after)[0])))
        return PairRead::Longer;
    return IntegerArithmetic(*op, *value, *right, value) ? PairRead::Whole : PairRead::None;
}

// The rest of a longer chain after a pair's start "a op b" at the cursor (the value first op
// right, the pair's end at after, with the column the general reader leaves there): its value,
// the cursor left behind it.
[[gnu::always_inline]] inline NumberRead ReadChainOn(ParserCursor *cursor, int32_t first, TokenCode op, int32_t right,
                                                     unsigned char *after, uint8_t column) {
    TokenScan scan{after, cursor->Line, column};
    int32_t number;
    if (!ReadSimpleChain(&scan, first, op, right, static_cast<TokenCode>(after[0]), &number))
        return NotRead;
    MoveCursorTo(cursor, scan);
    return NumberRead{number, true};
}

// The same out of line, for the readers that keep no frame.
[[gnu::noinline]] NumberRead ReadChainAfterPair(ParserCursor *cursor, int32_t first, TokenCode op, int32_t right,
                                                unsigned char *after, uint8_t column) {
    return ReadChainOn(cursor, first, op, right, after, column);
}

// The assignment or compound assignment to the int or char variable given (the cursor on its
// operator) of a value that goes on as a longer chain after its start "a op b": run, the cursor
// left behind it. Out of line, reading the pair again: the pair statements keep their small
// frame.
[[gnu::noinline]] bool RunChainAssignment(ParserCursor *cursor, ValueCell *given) {
    auto assign = static_cast<TokenCode>(cursor->Pos[0]);
    int32_t first;
    TokenCode op;
    int32_t right;
    unsigned char *after;
    uint8_t column;
    // Every assignment operator is as wide as "=".
    ReadPairAt<PairFirst::Literal>(cursor->Pos + TokenWidthOfOrdinary(TokenAssign), &first, &op, &right, &after,
                                   &column);
    TokenScan scan{after, cursor->Line, column};
    int32_t value;
    if (!ReadSimpleChain(&scan, first, op, right, static_cast<TokenCode>(after[0]), &value) ||
        (assign != TokenAssign && !IntegerArithmetic(CompoundArithmetic(assign), IntegerOperand(given), value, &value)))
        return false;
    StoreIntegerValue(given, value);
    MoveCursorTo(cursor, scan);
    return true;
}

// After "*" name op b (name: the name's token; left its target's value, op a comparison), the
// range test of a pointer walk: "&&" or "||", then "*" with the same name, a comparison and an
// operand as in a pair, up to the expression's end. The second target is the first again, as
// nothing between them stores: *number is the whole value and *after, *column its end. False
// for anything else. Comparisons bind tighter than "&&" and "||" and cannot fail.
[[gnu::always_inline]] inline bool ReadRangeTest(const unsigned char *name, int32_t left, TokenCode op, int32_t right,
                                                 unsigned char **after, uint8_t *column, int32_t *number) {
    auto logic = static_cast<TokenCode>((*after)[0]);
    if (logic != TokenLogicalAnd && logic != TokenLogicalOr)
        return false;
    unsigned char *star = *after + TokenWidthOfOrdinary(logic);
    unsigned char *again = star + TokenWidthOfOrdinary(TokenStar);
    if (star[0] != TokenStar || again[0] != TokenIdentifier || NameInToken(again + 2) != NameInToken(name + 2))
        return false;
    unsigned char *secondOp = again + TokenWidthOfOrdinary(TokenIdentifier);
    int32_t right2;
    unsigned char *end;
    uint8_t endColumn;
    int32_t first;
    int32_t second;
    if (!Comparison(op, left, right, &first) ||
        !ReadPairOperand<PairFirst::Literal>(secondOp + TokenWidthOfOrdinary(TokenPlus), &right2, &end, &endColumn) ||
        !EndsExpression(static_cast<TokenCode>(end[0])) ||
        !Comparison(static_cast<TokenCode>(secondOp[0]), left, right2, &second))
        return false;
    *number = logic == TokenLogicalAnd ? first & second : first | second;
    *after = end;
    *column = endColumn;
    return true;
}

// After "*" name op b at the cursor, with an operator after b (left: the target's value; after
// and column: b's end): the range test, else the rest of the chain. Out of line: the pair that
// ends keeps a small frame.
[[gnu::noinline]] NumberRead ReadTargetChain(ParserCursor *cursor, int32_t left, TokenCode op, int32_t right,
                                             unsigned char *after, uint8_t column) {
    int32_t number;
    // Where the chain reader declines, so would a reading from the start.
    if (!ReadRangeTest(cursor->Pos + TokenWidthOfOrdinary(TokenStar), left, op, right, &after, &column, &number))
        return ReadChainOn(cursor, left, op, right, after, column);
    cursor->Pos = after;
    cursor->Column = column;
    return NumberRead{number, true};
}

}  // namespace

// "*" name op b at the cursor, the name's pointer one to an int kind and its target in memory
// the program owns, b as in a pair: as ReadSimpleNumber, a longer chain read on from there;
// any other form is ReadSimpleChainNumber's. Out of line: ReadSimpleNumber keeps its small
// frame.
[[gnu::noinline]] NumberRead ReadTargetPair(ParserCursor *cursor) {
    unsigned char *name = cursor->Pos + TokenWidthOfOrdinary(TokenStar);
    if (name[0] != TokenIdentifier)
        return ReadSimpleChainNumber(cursor);
    unsigned char *after = name + TokenWidthOfOrdinary(TokenIdentifier);
    auto op = static_cast<TokenCode>(after[0]);
    ValueCell *pointer;
    ValueCell target;
    int32_t right;
    uint8_t column;
    if (!IsChainOperator(op) ||
        !ReadPairOperand<PairFirst::Literal>(after + TokenWidthOfOrdinary(TokenPlus), &right, &after, &column))
        return ReadSimpleChainNumber(cursor);  // every operator as wide as "+"
    bool ends = EndsExpression(static_cast<TokenCode>(after[0]));  // else an operator follows b
    if ((pointer = VisibleValue(NameInToken(name + 2))) == nullptr || !SetTargetCell(&target, pointer))
        return ReadSimpleChainNumber(cursor);
    int32_t left = IntegerOperand(&target);
    if (!ends)
        return ReadTargetChain(cursor, left, op, right, after, column);
    int32_t number;
    if (!IntegerArithmetic(op, left, right, &number))
        return NotRead;  // a division by zero, the general reader's to report
    cursor->Pos = after;
    cursor->Column = column;
    return NumberRead{number, true};
}

// Out of line: the statements that read conditions keep a small frame, and each form it passes
// on is taken by a call in its place.
[[gnu::noinline]] NumberRead ReadSimpleNumber(ParserCursor *cursor) {
    int32_t value;
    TokenCode op;
    int32_t right;
    unsigned char *after;
    uint8_t column;
    switch (ReadPairAt<PairFirst::Name>(cursor->Pos, &value, &op, &right, &after, &column)) {
    case PairRead::Whole:
        cursor->Pos = after;
        cursor->Column = column;
        return NumberRead{value, true};
    case PairRead::Longer:  // where the chain reader declines, so would a reading from the start
        return ReadChainAfterPair(cursor, value, op, right, after, column);
    default:
        return cursor->Pos[0] == TokenStar ? ReadTargetPair(cursor) : ReadSimpleChainNumber(cursor);
    }
}

// Out of line: the statement reader that calls it stays small. The pointer statements and the
// record copies are reached from here rather than from that reader, whose inlining every other
// statement feels.
[[gnu::noinline]] bool ReadStatementShortcut(ParserCursor *cursor, ValueCell *given) {
    TypeKind kind = given->Type->Kind;
    if (kind != KindInt && kind != KindChar) {
        if (kind == KindPointer)
            return RunAfterPointerName(cursor, given);
        if (IsIntArray(given))
            return ReadSimpleElementStatement(cursor, given);
        return HoldsRecords(given) && ReadRecordShortcut(cursor, given);
    }
    if (!given->IsAssignable)
        return false;
    unsigned char *pos = cursor->Pos;
    auto op = static_cast<TokenCode>(pos[0]);
    int32_t value;
    TokenCode chainOp;
    int32_t right;
    unsigned char *after;
    uint8_t column;
    if (IsStepToken(op)) {
        after = pos + TokenWidthOfOrdinary(op);
        column = pos[1];
        if (!EndsExpression(static_cast<TokenCode>(after[0])))
            return false;
        value = WrapAdd(IntegerOperand(given), StepOf(op));
    } else if (!IsAssignmentToken(op)) {
        return false;
    } else {
        PairRead read = ReadPairAt<PairFirst::Literal>(pos + TokenWidthOfOrdinary(op), &value, &chainOp, &right,
                                                       &after, &column);
        if (read != PairRead::Whole)  // a longer value, or one of other operands
            return read == PairRead::Longer ? RunChainAssignment(cursor, given) : ReadSimpleStatement(cursor, given);
        if (op != TokenAssign && !IntegerArithmetic(CompoundArithmetic(op), IntegerOperand(given), value, &value))
            return false;
    }
    StoreIntegerValue(given, value);  // what the assignment does to an assignable int or char
    cursor->Pos = after;
    cursor->Column = column;
    return true;
}
