// The pair forms of the expression shortcut, the commonest conditions, int arguments and
// statements, each read without a frame to speak of before the simple forms' reader:
//   a [ op b ]                       read as an int
//   "*" name op b                    read as an int
//   name ( "++" | "--" | assignment-operator a [ op b ] )   as a statement
// where a and b are int or char variables, int or char literals or literal macros and the
// operator one that only computes, all on one line; the pointer one to an int kind whose
// target lies in memory the program owns; the name's variable an assignable int or char. The
// tokens around a name are looked at before it is looked up, so that other forms cost little,
// and the cursor is left where the general reader leaves it. The statement entry also takes
// the statements of pointers and the copies of records to their readers.
// Tested by tests/programs/expressions/shortcut_simple, shortcut_macros and with the shortcut.
#include "expression/shortcut_pairs.h"
#include <cstdint>
#include "core/data_access.h"
#include "expression/integer_operators.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_pointers.h"
#include "expression/shortcut_records.h"
#include "expression/shortcut_scan.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// An operand of a pair at pos: an int or char variable, literal or literal macro, followed by
// an operator or the expression's end (looked at before the name is looked up). *after: the
// token behind it; *column: the column the general reader leaves (after a name the next token's).
[[gnu::always_inline]] inline bool ReadPairOperand(unsigned char *pos, int32_t *value, unsigned char **after,
                                                   uint8_t *column) {
    if (pos[0] == TokenIntegerLiteral || pos[0] == TokenCharLiteral) {
        *value = pos[0] == TokenIntegerLiteral ? LoadInt(pos + 2) : pos[2];
        *after = pos + TokenWidthOfOrdinary(pos[0]);
        *column = pos[1];
        return true;
    }
    if (pos[0] != TokenIdentifier)
        return false;
    unsigned char *next = pos + TokenWidthOfOrdinary(TokenIdentifier);
    auto follower = static_cast<TokenCode>(next[0]);
    if (!IsChainOperator(follower) && !EndsExpression(follower))
        return false;
    ValueCell *cell = VisibleValue(NameInToken(pos + 2));
    if (cell == nullptr)
        return false;
    if (cell->Type->Kind == KindInt)
        *value = LoadInt(cell->Data);
    else if (cell->Type->Kind == KindChar)
        *value = LoadValue<uint8_t>(cell->Data);
    else if (cell->Type->Kind != KindMacro || !SimpleMacroNumber(cell, value))
        return false;
    *after = next;
    *column = next[1];
    return true;
}

// "a" or "a op b" at pos, up to a token that ends the expression: its value, with *after and
// *column as the general reader leaves them.
[[gnu::always_inline]] inline bool ReadPairAt(unsigned char *pos, int32_t *value, unsigned char **after,
                                              uint8_t *column) {
    int32_t right;
    if (!ReadPairOperand(pos, value, after, column))
        return false;
    auto op = static_cast<TokenCode>((*after)[0]);
    return EndsExpression(op) ||
           (IsChainOperator(op) && ReadPairOperand(*after + TokenWidthOfOrdinary(op), &right, after, column) &&
            EndsExpression(static_cast<TokenCode>((*after)[0])) && IntegerArithmetic(op, *value, right, value));
}

}  // namespace

// Out of line: the chain reader that tries it first keeps a small frame.
[[gnu::noinline]] bool ReadTargetPair(ParserCursor *cursor, int32_t *number) {
    unsigned char *star = cursor->Pos;
    unsigned char *name = star + TokenWidthOfOrdinary(TokenStar);
    if (star[0] != TokenStar || name[0] != TokenIdentifier)
        return false;
    unsigned char *after = name + TokenWidthOfOrdinary(TokenIdentifier);
    auto op = static_cast<TokenCode>(after[0]);
    ValueCell *pointer;
    ValueCell target;
    int32_t right;
    uint8_t column;
    if (!IsChainOperator(op) || !ReadPairOperand(after + TokenWidthOfOrdinary(op), &right, &after, &column) ||
        !EndsExpression(static_cast<TokenCode>(after[0])) || (pointer = VisibleValue(NameInToken(name + 2))) == nullptr ||
        !SetTargetCell(&target, pointer) || !IntegerArithmetic(op, IntegerOperand(&target), right, number))
        return false;
    cursor->Pos = after;
    cursor->Column = column;
    return true;
}

bool ReadSimplePair(ParserCursor *cursor, int32_t *number) {
    int32_t value;
    unsigned char *after;
    uint8_t column;
    if (!ReadPairAt(cursor->Pos, &value, &after, &column))
        return false;
    cursor->Pos = after;
    cursor->Column = column;
    *number = value;
    return true;
}

// Out of line: the statement reader that calls it stays small. The pointer statements and the
// record copies are reached from here rather than from that reader, whose inlining every other
// statement feels.
[[gnu::noinline]] bool ReadStatementShortcut(ParserCursor *cursor, ValueCell *given) {
    TypeKind kind = given->Type->Kind;
    if (kind != KindInt && kind != KindChar) {
        if (kind == KindPointer)
            return RunAfterPointerName(cursor, given);
        return HoldsRecords(given) && ReadRecordShortcut(cursor, given);
    }
    if (!given->IsAssignable)
        return false;
    unsigned char *pos = cursor->Pos;
    auto op = static_cast<TokenCode>(pos[0]);
    int32_t value;
    unsigned char *after;
    uint8_t column;
    if (IsStepToken(op)) {
        after = pos + TokenWidthOfOrdinary(op);
        column = pos[1];
        if (!EndsExpression(static_cast<TokenCode>(after[0])))
            return false;
        value = WrapAdd(IntegerOperand(given), StepOf(op));
    } else if (!IsAssignmentToken(op) || !ReadPairAt(pos + TokenWidthOfOrdinary(op), &value, &after, &column) ||
               (op != TokenAssign &&
                !IntegerArithmetic(CompoundArithmetic(op), IntegerOperand(given), value, &value))) {
        return false;
    }
    StoreIntegerValue(given, value);  // what the assignment does to an assignable int or char
    cursor->Pos = after;
    cursor->Column = column;
    return true;
}
