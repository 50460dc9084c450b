// The commonest expressions with calls, read with their parts in registers: where an int is
// wanted (a result, an int argument, a condition), a call with an int-kind result, an operator
// that only computes but "&&" and "||", and another such call, an int or char literal or an
// int-kind variable ("f(n - 1) + f(n - 2)", "f(s) < 0"); and the statement that assigns such a
// call to an int-kind variable ("n = f(x);", "n += f(x);"). The calls go through the general
// call path as they come, each once. Wherever the expression is not that, what has been read
// so far goes on in the fast reader (ReadOtherShortcutAfter) from where this one stands: nothing
// is read twice.
// Tested by tests/programs/expressions/shortcut_calls.
#include "expression/shortcut_calls.h"
#include <cstdint>
#include "core/data_access.h"
#include "core/host_stack.h"
#include "core/pool.h"
#include "expression/call_site.h"
#include "expression/expression.h"
#include "expression/held_reader.h"
#include "expression/integer_operators.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_scan.h"
#include "expression/shortcut_values.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "parser/declarations.h"
#include "types/types.h"
#include "types/variables.h"

using namespace shortcut;

namespace {

bool IsPairOperator(TokenCode token) {
    return IsChainOperator(token) && token != TokenLogicalAnd && token != TokenLogicalOr;
}

// The call of a function with an int-kind result at pos (its line ends passed, on line).
[[gnu::always_inline]] inline bool FindIntCall(unsigned char *pos, decltype(ParserCursor::Line) line, CallSite *site) {
    if (pos[0] != TokenIdentifier)
        return false;
    unsigned char *open = PassLineEndsAt(pos + TokenWidthOfOrdinary(TokenIdentifier), &line);
    if (open[0] != TokenOpenParen)
        return false;
    site->Name = NameInToken(pos + 2);
    site->Callee = VisibleValue(site->Name);
    site->Open = open;
    site->Line = line;
    return site->Callee != nullptr && site->Callee->Type->Kind == KindFunction &&
           IsIntegerKind(FunctionInfoOf(site->Callee)->ResultType->Kind);
}

// An operand of the pair: a number of an int kind (a call's result, a literal) or an int-kind
// variable, read when its operator is applied.
struct PairOperand {
    int32_t Number;
    TypeDesc *Type;
    ValueCell *Variable;
};

int32_t NumberOf(const PairOperand &operand) {
    return operand.Variable != nullptr ? IntegerOperand(operand.Variable) : operand.Number;
}

// The operand as the held stack holds it.
Operand HeldOperand(const PairOperand &operand) {
    Operand held;
    if (operand.Variable != nullptr) {
        SetVariable(&held, operand.Variable);
        return held;
    }
    SetComputed(&held, operand.Type);
    ValueCell cell{};
    cell.Type = operand.Type;
    cell.Data = held.Bytes;
    StoreIntegerValue(&cell, operand.Number);
    held.From = Origin::Result;
    return held;
}

// MakeCall of a function with an int-kind result: the number it gives, its cell released.
[[gnu::always_inline]] inline PairOperand MakeIntCall(ParserCursor *cursor, const CallSite &site) {
    unsigned char *mark = Pool.HeapStackTop;
    ExprStackNode *top = nullptr;
    MakeCall(cursor, site, &top);
    ValueCell *value = top->Value;
    Pool.HeapStackTop = mark;
    return PairOperand{IntegerOperand(value), value->Type, nullptr};
}

// An int or char literal or an int-kind variable at pos (the scan's line ends passed, on line),
// the scan left behind it where the general reader would stand; false, the scan unmoved, for any
// other.
[[gnu::always_inline]] inline bool ReadPlainOperand(TokenScan *scan, unsigned char *pos,
                                                    decltype(ParserCursor::Line) line, PairOperand *operand) {
    if (pos[0] != TokenIdentifier) [[unlikely]] {
        if (pos[0] == TokenIntegerLiteral)
            *operand = PairOperand{LoadInt(pos + 2), &IntType, nullptr};
        else if (pos[0] == TokenCharLiteral)
            *operand = PairOperand{pos[2], &CharType, nullptr};
        else
            return false;
        *scan = TokenScan{pos + TokenWidthOfOrdinary(pos[0]), line, pos[1]};
        return true;
    }
    ValueCell *cell = VisibleValue(NameInToken(pos + 2));
    TokenScan behind{scan->Pos, line, pos[1]};
    if (cell == nullptr || !IsIntegerKind(cell->Type->Kind) ||
        !PassAfterName(&behind, pos + TokenWidthOfOrdinary(TokenIdentifier)))
        return false;
    *scan = behind;
    *operand = PairOperand{0, cell->Type, cell};
    return true;
}

// What the pair reader has read: its first operand, the operator after it and the second
// operand where they were read (Token TokenNone, right null where not).
struct PairRead {
    const PairOperand *Left;
    TokenCode Token;
    decltype(ParserCursor::Line) Line;
    uint8_t Column;
    const PairOperand *Right;
};

// What has been read goes on in the held reader, the cursor moved behind it. Out of line: the
// held stack's start stays off the commonest path's frame.
[[gnu::noinline]] ShortcutResult GoOn(ParserCursor *cursor, const TokenScan &scan, const PairRead &read,
                                      ShortcutUse use, ValueCell **result, int32_t *number) {
    MoveCursorTo(cursor, scan);
    HeldStart start;
    start.PushValue(HeldOperand(*read.Left));
    if (read.Token != TokenNone)
        start.PushOperator(read.Token, OrderInfix, InfixLevelOf(read.Token), read.Line, read.Column);
    if (read.Right != nullptr)
        start.PushValue(HeldOperand(*read.Right));
    return ReadOtherShortcutAfter(cursor, start, use, result, number);
}

TokenScan ScanAt(const ParserCursor *cursor) { return TokenScan{cursor->Pos, cursor->Line, cursor->Column}; }

}  // namespace

// Out of line, reached by a jump: the entries that try it stay small.
[[gnu::noinline]] ShortcutResult ReadNumberCallShortcut(ParserCursor *cursor, ShortcutUse use, ValueCell **result,
                                                        int32_t *number) {
    auto line = cursor->Line;
    CallSite site;
    if (!FindIntCall(PassLineEndsAt(cursor->Pos, &line), line, &site))
        return ReadOtherShortcut(cursor, nullptr, nullptr, use, result, number);
    PairOperand left = MakeIntCall(cursor, site);
    // The code itself: no token read out of line ends an expression or only computes.
    auto opLine = cursor->Line;
    unsigned char *at = PassLineEndsAt(cursor->Pos, &opLine);
    auto token = static_cast<TokenCode>(at[0]);
    if (EndsExpression(token)) {  // a lone call
        *number = left.Number;
        return ShortcutNumber;
    }
    if (!IsPairOperator(token))
        return GoOn(cursor, ScanAt(cursor), PairRead{&left, TokenNone, 0, 0, nullptr}, use, result, number);
    TokenScan scan{at + TokenWidthOfOrdinary(token), opLine, at[1]};
    line = opLine;
    unsigned char *pos = PassLineEndsAt(scan.Pos, &line);
    PairOperand right;
    if (FindIntCall(pos, line, &site)) {
        right = MakeIntCall(cursor, site);
        scan = ScanAt(cursor);
    } else if (!ReadPlainOperand(&scan, pos, line, &right)) {
        return GoOn(cursor, scan, PairRead{&left, token, opLine, at[1], nullptr}, use, result, number);
    }
    int32_t value;
    if (!EndsExpression(static_cast<TokenCode>(PastLineEnds(scan.Pos)[0])) ||
        !IntegerArithmetic(token, left.Number, NumberOf(right), &value))
        return GoOn(cursor, scan, PairRead{&left, token, opLine, at[1], &right}, use, result, number);
    MoveCursorTo(cursor, scan);
    *number = value;
    return ShortcutNumber;
}

namespace {

// A call statement, the callee's name read: the call, and where the statement goes on after it,
// the rest read on over its result by the held reader, or by the general one where the held
// stack does not hold such a result.
ShortcutResult RunCallStatement(ParserCursor *cursor, SharedString name, ValueCell *callee) {
    auto line = cursor->Line;
    unsigned char *open = PassLineEndsAt(cursor->Pos, &line);
    if (open[0] != TokenOpenParen)
        return ReadOtherShortcut(cursor, name, callee, ShortcutUse::Effect, nullptr, nullptr);
    unsigned char *mark = Pool.HeapStackTop;
    ExprStackNode *top = nullptr;
    MakeCall(cursor, CallSite{name, callee, open, line}, &top);
    if (EndsExpression(static_cast<TokenCode>(PastLineEnds(cursor->Pos)[0]))) {
        Pool.HeapStackTop = mark;
        return ShortcutDone;
    }
    ValueCell *value = top->Value;
    if (!CopiesAsBytes(value->Type->Kind)) {
        ExpressionContinue(cursor, top, false, mark, &value);
        if (cursor->CurrentMode == ModeExecute)
            ValuePop(cursor, value);
        return ShortcutDone;
    }
    HeldStart start;
    Operand result;
    HoldCallResult(&result, value);
    Pool.HeapStackTop = mark;
    start.PushValue(result);
    return ReadOtherShortcutAfter(cursor, start, ShortcutUse::Effect, nullptr, nullptr);
}

}  // namespace

// Out of line, reached by a jump, as the pair's.
[[gnu::noinline]] ShortcutResult RunAssignedCall(ParserCursor *cursor, SharedString name, ValueCell *destination) {
    if (destination->Type->Kind == KindFunction)
        return RunCallStatement(cursor, name, destination);
    auto line = cursor->Line;
    unsigned char *at = PassLineEndsAt(cursor->Pos, &line);
    auto assignment = static_cast<TokenCode>(at[0]);
    auto callLine = line;
    unsigned char *pos = PassLineEndsAt(at + TokenWidthOfOrdinary(assignment), &callLine);
    CallSite site;
    if (!IsAssignmentToken(assignment) || !IsIntegerKind(destination->Type->Kind) || !destination->IsAssignable ||
        !FindIntCall(pos, callLine, &site))
        return ReadOtherShortcut(cursor, name, destination, ShortcutUse::Effect, nullptr, nullptr);
    PairOperand called = MakeIntCall(cursor, site);
    int32_t value = called.Number;
    if (EndsExpression(static_cast<TokenCode>(PastLineEnds(cursor->Pos)[0])) &&
        (assignment == TokenAssign ||
         IntegerArithmetic(CompoundArithmetic(assignment), IntegerOperand(destination), value, &value))) {
        StoreIntegerValue(destination, value);  // as the assignment does: assignable, checked
        return ShortcutDone;
    }
    HeldStart start;
    start.PushValue(HeldOperand(PairOperand{0, destination->Type, destination}));
    start.PushOperator(assignment, OrderInfix, AssignmentLevel, line, at[1]);
    start.PushValue(HeldOperand(called));
    return ReadOtherShortcutAfter(cursor, start, ShortcutUse::Effect, nullptr, nullptr);
}
