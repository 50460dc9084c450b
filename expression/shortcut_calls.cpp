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
// The commonest chain, a call, an operator and another operand, is read with its parts in
// registers and no chain of its own; where it goes on, the general chain takes over its parts.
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
    int32_t Line;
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

TokenScan ScanAt(const ParserCursor *cursor) { return TokenScan{cursor->Pos, cursor->Line, cursor->Column}; }

// A call operand: the callee's name and visible value (null where there is none), and its '('.
struct CallSite {
    SharedString Name;
    ValueCell *Callee;
    unsigned char *Open;
    int32_t Line;
};

// The name at pos (its line ends passed, on line) where a '(' follows it: the call's site.
[[gnu::always_inline]] inline bool FindCall(unsigned char *pos, int32_t line, CallSite *site) {
    if (pos[0] != TokenIdentifier)
        return false;
    unsigned char *open = PassLineEndsAt(pos + TokenWidthOfOrdinary(TokenIdentifier), &line);
    if (open[0] != TokenOpenParen)
        return false;
    site->Name = NameInToken(pos + 2);
    site->Callee = VisibleValue(site->Name);
    site->Open = open;
    site->Line = line;
    return true;
}

// Whether the form takes the call: a function's; where something is held below it (heldBytes,
// 0 for the first operand), one with an int-kind result and room for what is held (else the
// general reader's to report), which is taken.
[[gnu::always_inline]] inline bool TakesCall(const CallSite &site, int heldBytes) {
    if (site.Callee == nullptr || site.Callee->Type->Kind != KindFunction)
        return false;
    if (heldBytes == 0)
        return true;
    if (!IsIntegerKind(FunctionInfoOf(site.Callee)->ResultType->Kind) || !StackHasRoom(heldBytes))
        return false;
    StackTake(heldBytes);
    return true;
}

// Makes the call as the general reader makes it, with the cursor where it would stand at each
// step: its result's node. The host stack is checked at the '(', the call goes on after it.
[[gnu::always_inline]] inline ExprStackNode *MakeCall(ParserCursor *cursor, const CallSite &site) {
    cursor->Line = site.Line;
    cursor->Column = site.Open[1];
    if (!HostStackHasRoom()) [[unlikely]] {  // reported at the '(', where the cursor is not yet
        cursor->Pos = site.Open;
        HostStackExhausted(cursor);
    }
    cursor->Pos = site.Open + TokenWidthOfOrdinary(TokenOpenParen);
    ExprStackNode *top = nullptr;
    CallValue(cursor, &top, site.Name, site.Callee);
    return top;
}

// The result of a call the form took, as an operand: its number, its cell and node released.
[[gnu::always_inline]] inline ChainOperand TakeResult(ExprStackNode *top, unsigned char *stackAtEntry) {
    ValueCell *value = top->Value;
    ChainOperand operand{IntegerOperand(value), nullptr, value->Type};
    Pool.HeapStackTop = stackAtEntry;  // the result's cell and node, above any held bytes
    return operand;
}

// The call at site, taken as TakesCall says. Its result is the next operand, its number taken
// and its cell released; the first operand of an expression without an assignment may be of
// another kind, and is then left on the stack with its node as the chain's Kept, as is a lone
// call's. False, nothing done, for a call the form does not take.
bool ReadCall(CallChain *chain, const CallSite &site) {
    bool first = chain->ValueCount == 0 && chain->Destination == nullptr;  // nothing held below it
    if (!TakesCall(site, first ? 0 : HeldBytes(chain)))
        return false;
    ParserCursor *cursor = chain->Cursor;
    ExprStackNode *top = MakeCall(cursor, site);
    chain->CallMade = true;
    chain->Scan = ScanAt(cursor);
    ValueCell *value = top->Value;
    if (first && (!IsIntegerKind(value->Type->Kind) || EndsExpression(NextTokenOf(&chain->Scan)))) {
        chain->Kept = top;
        return true;
    }
    chain->Values[chain->ValueCount++] = TakeResult(top, chain->StackAtEntry);
    return true;
}

// An operand other than a call at pos (the scan's line ends passed, on line): an int or char
// literal or an int-kind variable, the scan left behind it; false, the scan unmoved, for any other.
[[gnu::always_inline]] inline bool ReadPlainOperand(TokenScan *scan, unsigned char *pos, int32_t line,
                                                    ChainOperand *operand) {
    if (pos[0] != TokenIdentifier) [[unlikely]] {
        if (pos[0] != TokenIntegerLiteral && pos[0] != TokenCharLiteral)
            return false;
        *operand = pos[0] == TokenIntegerLiteral ? ChainOperand{LoadInt(pos + 2), nullptr, &IntType}
                                                 : ChainOperand{pos[2], nullptr, &CharType};
        *scan = TokenScan{pos + TokenWidthOfOrdinary(pos[0]), line, pos[1]};
        return true;
    }
    ValueCell *cell = VisibleValue(NameInToken(pos + 2));
    TokenScan behind{scan->Pos, line, pos[1]};
    if (cell == nullptr || !IsIntegerKind(cell->Type->Kind) ||
        !PassAfterName(&behind, pos + TokenWidthOfOrdinary(TokenIdentifier)))
        return false;
    *scan = behind;
    *operand = ChainOperand{0, cell, cell->Type};
    return true;
}

// The operand at the scan, appended (a call made); false, the scan unmoved, for any other.
bool ReadOperand(CallChain *chain) {
    TokenScan *scan = &chain->Scan;
    int32_t line = scan->Line;
    unsigned char *pos = PassLineEndsAt(scan->Pos, &line);
    CallSite site;
    if (FindCall(pos, line, &site))
        return ReadCall(chain, site);
    if (!ReadPlainOperand(scan, pos, line, &chain->Values[chain->ValueCount]))
        return false;
    chain->ValueCount++;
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

// The chain from where it stands, an operand next where operandNext: read on and given for the
// use. Out of line: the general chain and the hand-overs of the commonest one share it.
[[gnu::noinline]] ShortcutResult ReadChainOn(CallChain *chain, bool operandNext, ShortcutUse use, ValueCell **result,
                                             int32_t *number) {
    ParserCursor *cursor = chain->Cursor;
    if (chain->Kept != nullptr) {
        if (EndsExpression(NextTokenOf(&chain->Scan)))
            return GiveLoneResult(chain, chain->Kept, use, result, number);
        return HandOver(chain, chain->Kept, false, use, result);
    }
    for (;;) {
        if (operandNext && !ReadOperand(chain))
            return HandOver(chain, nullptr, true, use, result);
        operandNext = true;
        // The code itself: no token read out of line ends an expression or only computes.
        int32_t line = chain->Scan.Line;
        unsigned char *pos = PassLineEndsAt(chain->Scan.Pos, &line);
        auto op = static_cast<TokenCode>(pos[0]);
        if (EndsExpression(op))
            break;
        if (!IsCallChainOperator(op) || chain->ValueCount == MaxOperands || !ApplyDownTo(chain, LevelOf(op)))
            return HandOver(chain, nullptr, false, use, result);
        chain->Operators[chain->OperatorCount++] = ChainOperator{op, line, pos[1]};
        chain->Scan.Pos = pos + TokenWidthOfOrdinary(op);
        chain->Scan.Line = line;
        chain->Scan.Column = pos[1];
    }
    int32_t value;
    if (!ApplyAll(chain, &value))
        return HandOver(chain, nullptr, false, use, result);
    if (!chain->CallMade)  // the call was further in, where the form does not reach
        return ShortcutDeclined;
    if (chain->Destination != nullptr) {
        TokenCode assignment = chain->Assignment.Token;
        if (assignment != TokenAssign &&
            !IntegerArithmetic(CompoundArithmetic(assignment), IntegerOperand(chain->Destination), value, &value))
            return HandOver(chain, nullptr, false, use, result);
        StoreIntegerValue(chain->Destination, value);  // as the assignment does: assignable, checked
    }
    MoveCursorTo(cursor, chain->Scan);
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

// The call forms from the expression's start (name and given as for ReadCallShortcut). Out of
// line, reached by a jump: the commonest chain keeps a small frame.
[[gnu::noinline]] ShortcutResult ReadCallChain(ParserCursor *cursor, SharedString name, ValueCell *given,
                                               ShortcutUse use, ValueCell **result, int32_t *number) {
    CallChain chain(cursor);
    if (name != nullptr && given->Type->Kind == KindFunction) {  // a call statement, its name read
        int32_t line = chain.Scan.Line;
        unsigned char *open = PassLineEndsAt(chain.Scan.Pos, &line);
        if (open[0] != TokenOpenParen || !ReadCall(&chain, CallSite{name, given, open, line}))
            return ShortcutDeclined;
    } else if ((name != nullptr && !ReadAssignment(&chain, given)) || !ReadOperand(&chain)) {
        return ShortcutDeclined;
    }
    return ReadChainOn(&chain, false, use, result, number);
}

// What the commonest chain has read where the general chain takes over: where it stands, an
// operand next or not, its operands (the first call's result left on the stack as kept where
// it is of another kind) and its operator, if read.
struct PairPart {
    TokenScan Scan;
    bool OperandNext;
    ExprStackNode *Kept;
    int ValueCount;
    ChainOperand Values[2];
    ChainOperator Operator;
};

// Out of line: the commonest chain keeps no chain of its own.
[[gnu::noinline, gnu::cold]] ShortcutResult GoOnAsChain(ParserCursor *cursor, unsigned char *stackAtEntry,
                                                        const PairPart &part, ShortcutUse use, ValueCell **result,
                                                        int32_t *number) {
    CallChain chain(cursor);
    chain.Scan = part.Scan;
    chain.StackAtEntry = stackAtEntry;
    chain.CallMade = true;
    chain.Kept = part.Kept;
    for (int i = 0; i < part.ValueCount; i++)
        chain.Values[chain.ValueCount++] = part.Values[i];
    if (part.Operator.Token != TokenNone)
        chain.Operators[chain.OperatorCount++] = part.Operator;
    return ReadChainOn(&chain, part.OperandNext, use, result, number);
}

constexpr ChainOperator NoOperator{TokenNone, 0, 0};

// The end of the commonest chain, its second operand read and the scan behind it (moved: away
// from the cursor): its number, or the general chain's where the expression goes on or the
// operator is not applied.
[[gnu::always_inline]] inline ShortcutResult FinishPair(ParserCursor *cursor, unsigned char *stackAtEntry,
                                                        ChainOperand left, ChainOperator op, ChainOperand right,
                                                        const TokenScan &scan, bool moved, ShortcutUse use,
                                                        ValueCell **result, int32_t *number) {
    int32_t value;  // the code itself: no token read out of line ends an expression
    if (!EndsExpression(static_cast<TokenCode>(PastLineEnds(scan.Pos)[0])) ||
        !IntegerArithmetic(op.Token, left.Number, NumberOf(right), &value))
        return GoOnAsChain(cursor, stackAtEntry, PairPart{scan, false, nullptr, 2, {left, right}, op}, use, result,
                           number);
    if (moved)
        MoveCursorTo(cursor, scan);
    *number = value;
    return ShortcutNumber;
}

}  // namespace

// Out of line: the shortcut's entry keeps a small frame and reaches this by a jump.
[[gnu::noinline]] ShortcutResult ReadCallShortcut(ParserCursor *cursor, SharedString name, ValueCell *given,
                                                  ShortcutUse use, ValueCell **result, int32_t *number) {
    if (name != nullptr || (use != ShortcutUse::Number && use != ShortcutUse::Integer))
        return ReadCallChain(cursor, name, given, use, result, number);
    return ReadNumberCallShortcut(cursor, use, result, number);
}

// The commonest chain, a call with an int-kind result, an operator and another operand of the
// form ("f(n - 1) + f(n - 2)", "f(s) < 0"), read as a number with its parts in registers; where
// the expression is not that, the general chain reads it, from its start or from where this one
// stands.
[[gnu::noinline]] ShortcutResult ReadNumberCallShortcut(ParserCursor *cursor, ShortcutUse use, ValueCell **result,
                                                        int32_t *number) {
    int32_t line = cursor->Line;
    CallSite site;
    if (!FindCall(PassLineEndsAt(cursor->Pos, &line), line, &site))
        return ReadCallChain(cursor, nullptr, nullptr, use, result, number);
    if (!TakesCall(site, 0))
        return ShortcutDeclined;
    unsigned char *stackAtEntry = Pool.HeapStackTop;
    ExprStackNode *top = MakeCall(cursor, site);
    if (!IsIntegerKind(top->Value->Type->Kind)) [[unlikely]]
        return GoOnAsChain(cursor, stackAtEntry, PairPart{ScanAt(cursor), false, top, 0, {}, NoOperator}, use, result,
                           number);
    ChainOperand left = TakeResult(top, stackAtEntry);
    // The code itself: no token read out of line ends an expression or only computes.
    int32_t opLine = cursor->Line;
    unsigned char *at = PassLineEndsAt(cursor->Pos, &opLine);
    auto token = static_cast<TokenCode>(at[0]);
    if (EndsExpression(token)) {  // a lone call
        *number = left.Number;
        return ShortcutNumber;
    }
    if (!IsCallChainOperator(token))
        return GoOnAsChain(cursor, stackAtEntry, PairPart{ScanAt(cursor), false, nullptr, 1, {left}, NoOperator}, use,
                           result, number);
    ChainOperator op{token, opLine, at[1]};
    TokenScan scan{at + TokenWidthOfOrdinary(token), opLine, at[1]};
    line = opLine;
    unsigned char *pos = PassLineEndsAt(scan.Pos, &line);
    ChainOperand right;
    if (FindCall(pos, line, &site)) {
        if (!TakesCall(site, NumberBytes + NodeBytes))  // held: the first result and the operator
            return GoOnAsChain(cursor, stackAtEntry, PairPart{scan, true, nullptr, 1, {left}, op}, use, result, number);
        right = TakeResult(MakeCall(cursor, site), stackAtEntry);
        return FinishPair(cursor, stackAtEntry, left, op, right, ScanAt(cursor), false, use, result, number);
    }
    if (!ReadPlainOperand(&scan, pos, line, &right))
        return GoOnAsChain(cursor, stackAtEntry, PairPart{scan, true, nullptr, 1, {left}, op}, use, result, number);
    return FinishPair(cursor, stackAtEntry, left, op, right, scan, true, use, result, number);
}
