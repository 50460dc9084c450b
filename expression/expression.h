// The operator-precedence expression reader: evaluates while it reads, on an expression stack
// that lives on the interpreter stack. Tested in tests/unit/expression_test.cpp.
#pragma once
#include <cstdint>
#include "core/shared_strings.h"
#include "expression/fast_paths.h"
#include "expression/operator_table.h"
#include "expression/shortcut_calls.h"
#include "expression/shortcut_pairs.h"
#include "lexer/token_stream.h"
#include "lexer/tokens.h"

struct ParserCursor;
struct ValueCell;

enum OperatorOrder : uint8_t { OrderNone = 0, OrderPrefix = 1, OrderInfix = 2, OrderPostfix = 3 };

struct ExprStackNode {
    ExprStackNode *Next;  // the node below
    ValueCell *Value;     // the operand of a value node; null in an operator node
    TokenCode Token;      // the operator of an operator node
    uint16_t Level;       // table level plus bracket level
    OperatorOrder Order;
    uint8_t SourceColumn; // where an operator node's token stands: operator errors are reported there
    uint16_t SourceLineLow; // its line's low 16 bits: the line is the last one at or before the
                            // cursor's with them (CursorAtOperator)
};

constexpr int BracketLevelStep = 20;
constexpr int UnsetIgnoreLevel = 20000;

bool ExpressionParse(ParserCursor *cursor, ValueCell **result);
// ExpressionParse for an expression whose first token, a name, the caller has just read and
// found visible as `variable` (not a type name): the same result without reading it again.
bool ExpressionParseAfterName(ParserCursor *cursor, SharedString name, ValueCell *variable, ValueCell **result);
// An expression statement's expression (name as for ExpressionParseAfterName, or null): run
// for its effects, nothing left on the stack.
void ExpressionRunAfterName(ParserCursor *cursor, SharedString name, ValueCell *variable);
// Where the expression shortcut may read: execution mode, outside interactive input and inactive
// sections (ReadsSlowly says both in one byte); never in the reference build.
inline bool ShortcutApplies(const ParserCursor *cursor) {
    return FastPathsBuilt && cursor->CurrentMode == ModeExecute && !cursor->ReadsSlowly;
}
// ParseIntegerExpression where the simple chains do not read the expression.
int32_t ParseIntegerExpressionOtherwise(ParserCursor *cursor);
// An int-valued expression (a condition, an array count, a case value): its value, 0 outside
// execution. Conditions are read on every pass: the simple chains are tried here in line.
inline int32_t ParseIntegerExpression(ParserCursor *cursor) {
    NumberRead read;
    if (ShortcutApplies(cursor) && (read = ReadSimpleNumber(cursor)).Read)
        return read.Value;
    return ParseIntegerExpressionOtherwise(cursor);
}
// ExpressionParseToInteger where the simple chains do not read the expression.
bool ExpressionParseToIntegerOtherwise(ParserCursor *cursor, ValueCell **result, int32_t *number, bool *isNumber);
// ExpressionParse for a place that takes an int (an int parameter's argument, a result): where
// the value is of an int kind it may come as *number with nothing left on the stack (*isNumber).
// The simple chains are tried here in line, as for ParseIntegerExpression, but not where the
// expression begins with a call (return f(n - 1) + f(n - 2)), at which they stop at once.
inline bool ExpressionParseToInteger(ParserCursor *cursor, ValueCell **result, int32_t *number, bool *isNumber) {
    NumberRead read;
    if (ShortcutApplies(cursor) && !BeginsWithCall(cursor->Pos) && (read = ReadSimpleNumber(cursor)).Read) {
        *number = read.Value;
        *isNumber = true;
        return true;
    }
    return ExpressionParseToIntegerOtherwise(cursor, result, number, isNumber);
}
// The rest of an expression whose start, read outside brackets in execution mode, the caller
// has put on the stack from stackAtEntry up as this reader would (top, with an operand to come
// where operandExpected), the cursor where this reader would stand: read on from there; true
// with the result cell on the stack.
bool ExpressionContinue(ParserCursor *cursor, ExprStackNode *top, bool operandExpected, unsigned char *stackAtEntry,
                        ValueCell **result);
void ExpressionStackPushOperator(ParserCursor *cursor, ExprStackNode **top, OperatorOrder order, TokenCode token, int level);
void ExpressionStackCollapse(ParserCursor *cursor, ExprStackNode **top, int targetLevel, int *ignoreLevel);
// member-access on the operand on top, applied when run: the reader skips member access inside
// the right operand of a deciding "&&" or "||" as it skips everything else there.
void ReadMemberAccess(ParserCursor *cursor, ExprStackNode **top, TokenCode token, bool run);
