// The call forms of the expression shortcut, tried where its simple forms stop at a call:
//   [ name assignment-operator ] operand { operator operand }
// where the name is an assignable int-kind variable, an operand an int or char literal, an
// int-kind variable or a call of a function with an int-kind result, and an operator one that
// only computes, but not "&&" or "||" (their right operand may not be run); or a lone call of a
// function of any result. The calls go through the general call path as they come, each once.
// Up to the first call the form is only read and anything else declines it. After it, whatever
// is not of the form is read on by the general reader from where this one stands, with the
// stack this one stands for built as that reader builds it: variables as lvalues, which it reads
// when their operator is applied (a call in between may change them, so the chain reads them
// then too), and pending operators with the places of their tokens, where their reports point.
// Tested by tests/programs/expressions/shortcut_calls.
#include "expression/shortcut_calls.h"
#include <cstdint>
#include "core/data_access.h"
#include "core/host_stack.h"
#include "core/pool.h"
#include "expression/call.h"
#include "expression/expression.h"
#include "expression/integer_operators.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_scan.h"
#include "expression/stack_layout.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "parser/declarations.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// Longer chains go on in the general reader.
constexpr int MaxOperands = 8;

struct ChainOperand {
    int32_t Number;       // a literal's, a call's result or an applied operator's
    ValueCell *Variable;  // an int-kind variable, read when its operator is applied; else null
    TypeDesc *Type;       // the type the general reader gives the number
};

// A pending operator and the place of its token.
struct ChainOperator {
    TokenCode Token;
    int16_t Line;
    uint8_t Column;
};

struct CallChain {
    explicit CallChain(ParserCursor *cursor)
        : Cursor(cursor), Scan{cursor->Pos, cursor->Line, cursor->Column}, StackAtEntry(Pool.HeapStackTop) {}

    ParserCursor *Cursor;
    TokenScan Scan;
    unsigned char *StackAtEntry;
    ValueCell *Destination = nullptr;  // an assignment's, with its operator (set with it)
    ChainOperator Assignment;
    ChainOperand Values[MaxOperands];
    ChainOperator Operators[MaxOperands];
    int ValueCount = 0;
    int OperatorCount = 0;
    bool CallMade = false;
    ExprStackNode *Kept = nullptr;  // a first call's result of another kind, or a lone call's
};

bool IsCallChainOperator(TokenCode token) {
    return IsChainOperator(token) && token != TokenLogicalAnd && token != TokenLogicalOr;
}

int32_t NumberOf(const ChainOperand &operand) {
    return operand.Variable != nullptr ? IntegerOperand(operand.Variable) : operand.Number;
}

// Applies the pending operators of level and above; false for a division or remainder by zero,
// the operator and its operands left in place.
[[gnu::always_inline]] inline bool ApplyDownTo(CallChain *chain, int level) {
    while (chain->OperatorCount > 0 && LevelOf(chain->Operators[chain->OperatorCount - 1].Token) >= level) {
        int32_t value;
        if (!IntegerArithmetic(chain->Operators[chain->OperatorCount - 1].Token,
                               NumberOf(chain->Values[chain->ValueCount - 2]),
                               NumberOf(chain->Values[chain->ValueCount - 1]), &value))
            return false;
        chain->OperatorCount--;
        chain->ValueCount--;
        chain->Values[chain->ValueCount - 1] = ChainOperand{value, nullptr, &IntType};
    }
    return true;
}

// Applies every pending operator, the newest first, into *result. False for a division or
// remainder by zero, the chain left as it is: those operators are of the highest level, so only
// the newest one pending can be one. Out of line: the commonest chain is taken by ApplyAll.
[[gnu::noinline]] bool ApplyNewestFirst(const CallChain *chain, int32_t *result) {
    int32_t value = NumberOf(chain->Values[chain->OperatorCount]);
    for (int i = chain->OperatorCount - 1; i >= 0; i--) {
        if (!IntegerArithmetic(chain->Operators[i].Token, NumberOf(chain->Values[i]), value, &value)) [[unlikely]]
            return false;
    }
    *result = value;
    return true;
}

// ApplyNewestFirst, with the commonest chain, one operator between two operands, taken at
// fixed places.
bool ApplyAll(const CallChain *chain, int32_t *result) {
    if (chain->OperatorCount == 1)
        return IntegerArithmetic(chain->Operators[0].Token, NumberOf(chain->Values[0]), NumberOf(chain->Values[1]),
                                 result);
    return ApplyNewestFirst(chain, result);
}

// What the general reader would hold on the interpreter stack for the chain read so far: a
// header and node per variable (the destination's too), a cell with its int-kind data and node
// per number, a node per operator. A call in the chain runs above as much taken, so a program
// runs out of stack exactly where it would.
constexpr int NodeBytes = RoundToGranule(sizeof(ExprStackNode));
constexpr int VariableBytes = VALUE_CELL_SIZE + NodeBytes;
constexpr int NumberBytes = VALUE_CELL_SIZE + STACK_GRANULE + NodeBytes;

int HeldBytes(const CallChain *chain) {
    int bytes = chain->OperatorCount * NodeBytes;
    if (chain->Destination != nullptr)
        bytes += VariableBytes + NodeBytes;
    for (int i = 0; i < chain->ValueCount; i++)
        bytes += chain->Values[i].Variable != nullptr ? VariableBytes : NumberBytes;
    return bytes;
}

// The call of a function whose '(' stands at open, on that line, made as the general reader
// makes it, with the cursor where it would stand at each step. Its result is the next
// operand, its number taken and its cell released; the first operand of an expression without
// an assignment may be of another kind, and is then left on the stack with its node as the
// chain's Kept, as is a lone call's. False, nothing done, for a callee the form does not take.
bool ReadCall(CallChain *chain, SharedString name, ValueCell *callee, unsigned char *open, int16_t line) {
    if (callee->Type->Kind != KindFunction)
        return false;
    bool first = chain->ValueCount == 0 && chain->Destination == nullptr;  // nothing held below it
    if (!first && (!IsIntegerKind(FunctionInfoOf(callee)->ResultType->Kind) ||
                   StackAllocUncleared(HeldBytes(chain)) == nullptr))  // no room: the general reader's to report
        return false;
    ParserCursor *cursor = chain->Cursor;
    cursor->Pos = open;
    cursor->Line = line;
    cursor->Column = open[1];
    HostStackCheck(cursor);
    cursor->Pos = open + TokenWidthOfOrdinary(TokenOpenParen);
    ExprStackNode *top = nullptr;
    CallValue(cursor, &top, name, callee);
    chain->CallMade = true;
    chain->Scan.Pos = cursor->Pos;
    chain->Scan.Line = cursor->Line;
    chain->Scan.Column = cursor->Column;
    ValueCell *value = top->Value;
    int16_t nextLine = chain->Scan.Line;  // the code itself: no token read out of line ends an expression
    if (first && (!IsIntegerKind(value->Type->Kind) ||
                  EndsExpression(static_cast<TokenCode>(PassLineEndsAt(chain->Scan.Pos, &nextLine)[0])))) {
        chain->Kept = top;
        return true;
    }
    chain->Values[chain->ValueCount++] = ChainOperand{IntegerOperand(value), nullptr, value->Type};
    Pool.HeapStackTop = chain->StackAtEntry;  // the result's cell and node, above the held bytes
    return true;
}

// The operand at the scan, appended (a call made); false, the scan unmoved, for any other.
bool ReadOperand(CallChain *chain) {
    TokenScan *scan = &chain->Scan;
    int16_t line = scan->Line;
    unsigned char *pos = PassLineEndsAt(scan->Pos, &line);
    if (pos[0] != TokenIdentifier) [[unlikely]] {
        if (pos[0] != TokenIntegerLiteral && pos[0] != TokenCharLiteral)
            return false;
        chain->Values[chain->ValueCount++] = pos[0] == TokenIntegerLiteral
                                                 ? ChainOperand{LoadInt(pos + 2), nullptr, &IntType}
                                                 : ChainOperand{pos[2], nullptr, &CharType};
        *scan = TokenScan{pos + TokenWidthOfOrdinary(pos[0]), line, pos[1]};
        return true;
    }
    SharedString name = NameInToken(pos + 2);
    ValueCell *cell = VisibleValue(name);
    if (cell == nullptr)
        return false;
    unsigned char *after = pos + TokenWidthOfOrdinary(TokenIdentifier);
    int16_t openLine = line;
    unsigned char *open = PassLineEndsAt(after, &openLine);
    if (open[0] == TokenOpenParen)
        return ReadCall(chain, name, cell, open, openLine);
    TokenScan behind{scan->Pos, line, pos[1]};
    if (!IsIntegerKind(cell->Type->Kind) || !PassAfterName(&behind, after))
        return false;
    *scan = behind;
    chain->Values[chain->ValueCount++] = ChainOperand{0, cell, cell->Type};
    return true;
}

// An assignment operator after the name of an assignable int-kind variable.
bool ReadAssignment(CallChain *chain, ValueCell *destination) {
    if (!IsIntegerKind(destination->Type->Kind) || !destination->IsAssignable)
        return false;
    TokenScan *scan = &chain->Scan;
    unsigned char *pos = PassLineEndsAt(scan->Pos, &scan->Line);
    auto op = static_cast<TokenCode>(pos[0]);
    if (!IsAssignmentToken(op))
        return false;
    chain->Destination = destination;
    chain->Assignment = ChainOperator{op, scan->Line, pos[1]};
    scan->Column = pos[1];
    scan->Pos = pos + TokenWidthOfOrdinary(op);
    return true;
}

void PushOperatorAt(ParserCursor *cursor, ExprStackNode **top, const ChainOperator &op) {
    ParserCursor at;
    CursorCopy(&at, cursor);
    at.Line = op.Line;
    at.Column = op.Column;
    ExpressionStackPushOperator(&at, top, OrderInfix, op.Token, InfixLevelOf(op.Token));
}

// Where the form stops after a call: the general reader goes on from the scan, over the stack
// it would have built by now (the destination and its assignment, the operands and pending
// operators, above what top holds already), an operand next where operandExpected. Before any
// call: declined, nothing done.
[[gnu::cold]] ShortcutResult HandOver(CallChain *chain, ExprStackNode *top, bool operandExpected, ShortcutUse use,
                        ValueCell **result) {
    if (!chain->CallMade)
        return ShortcutDeclined;
    ParserCursor *cursor = chain->Cursor;
    MoveCursorTo(chain->Cursor, chain->Scan);
    if (chain->Destination != nullptr) {
        PushLValue(cursor, &top, chain->Destination, 0);
        PushOperatorAt(cursor, &top, chain->Assignment);
    }
    for (int i = 0; i < chain->ValueCount; i++) {
        const ChainOperand &operand = chain->Values[i];
        if (operand.Variable != nullptr)
            PushLValue(cursor, &top, operand.Variable, 0);
        else
            StoreIntegerValue(PushNewValueOfType(cursor, &top, operand.Type), operand.Number);
        if (i < chain->OperatorCount)
            PushOperatorAt(cursor, &top, chain->Operators[i]);
    }
    ValueCell *value;
    bool read = ExpressionContinue(cursor, top, operandExpected, chain->StackAtEntry, &value);
    if (use != ShortcutUse::Effect) {
        *result = value;
        return ShortcutCell;
    }
    if (read && cursor->CurrentMode == ModeExecute)
        ValuePop(cursor, value);
    return ShortcutDone;
}

// A lone call's result, its cell on the stack with its node: given for the use.
ShortcutResult GiveLoneResult(CallChain *chain, ExprStackNode *node, ShortcutUse use, ValueCell **result,
                              int32_t *number) {
    ValueCell *value = node->Value;
    MoveCursorTo(chain->Cursor, chain->Scan);
    if ((use == ShortcutUse::Number || use == ShortcutUse::Integer) && IsIntegerKind(value->Type->Kind)) {
        *number = IntegerOperand(value);
        ReleaseStackFrom(chain->StackAtEntry);
        return ShortcutNumber;
    }
    StackPop(node, sizeof(ExprStackNode));
    if (use == ShortcutUse::Effect) {
        ValuePop(chain->Cursor, value);
        return ShortcutDone;
    }
    *result = value;
    return ShortcutCell;
}

}  // namespace

// Out of line: the shortcut's entry keeps a small frame and reaches this by a jump.
[[gnu::noinline]] ShortcutResult ReadCallShortcut(ParserCursor *cursor, SharedString name, ValueCell *given,
                                                  ShortcutUse use, ValueCell **result, int32_t *number) {
    CallChain chain(cursor);
    if (name != nullptr && given->Type->Kind == KindFunction) {  // a call statement, its name read
        int16_t line = chain.Scan.Line;
        unsigned char *open = PassLineEndsAt(chain.Scan.Pos, &line);
        if (open[0] != TokenOpenParen || !ReadCall(&chain, name, given, open, line))
            return ShortcutDeclined;
    } else if ((name != nullptr && !ReadAssignment(&chain, given)) || !ReadOperand(&chain)) {
        return ShortcutDeclined;
    }
    if (chain.Kept != nullptr) {
        if (EndsExpression(NextTokenOf(&chain.Scan)))
            return GiveLoneResult(&chain, chain.Kept, use, result, number);
        return HandOver(&chain, chain.Kept, false, use, result);
    }
    for (;;) {
        // The code itself: no token read out of line ends an expression or only computes.
        int16_t line = chain.Scan.Line;
        unsigned char *pos = PassLineEndsAt(chain.Scan.Pos, &line);
        auto op = static_cast<TokenCode>(pos[0]);
        if (EndsExpression(op))
            break;
        if (!IsCallChainOperator(op) || chain.ValueCount == MaxOperands || !ApplyDownTo(&chain, LevelOf(op)))
            return HandOver(&chain, nullptr, false, use, result);
        chain.Operators[chain.OperatorCount++] = ChainOperator{op, line, pos[1]};
        chain.Scan.Pos = pos + TokenWidthOfOrdinary(op);
        chain.Scan.Line = line;
        chain.Scan.Column = pos[1];
        if (!ReadOperand(&chain))
            return HandOver(&chain, nullptr, true, use, result);
    }
    int32_t value;
    if (!ApplyAll(&chain, &value))
        return HandOver(&chain, nullptr, false, use, result);
    if (!chain.CallMade)  // the call was further in, where the form does not reach
        return ShortcutDeclined;
    if (chain.Destination != nullptr) {
        TokenCode assignment = chain.Assignment.Token;
        if (assignment != TokenAssign &&
            !IntegerArithmetic(CompoundArithmetic(assignment), IntegerOperand(chain.Destination), value, &value))
            return HandOver(&chain, nullptr, false, use, result);
        StoreIntegerValue(chain.Destination, value);  // as the assignment does: assignable, checked
    }
    MoveCursorTo(chain.Cursor, chain.Scan);
    if (use == ShortcutUse::Effect)
        return ShortcutDone;
    if (use == ShortcutUse::Number || use == ShortcutUse::Integer) {
        *number = value;
        return ShortcutNumber;
    }
    ExprStackNode *top = nullptr;
    PushIntResult(cursor, &top, value);
    *result = top->Value;
    StackPop(top, sizeof(ExprStackNode));
    return ShortcutCell;
}
