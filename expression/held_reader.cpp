// The expression reader over a stack held in its own array: the grammar of expression_grammar.h
// with operands held as the shortcut's Operand (a number, an address, or the storage a name or
// part designates) instead of cells on the interpreter stack, and operators applied by the
// shortcut's appliers (shortcut_values.h), which compute what the cell stack's operators compute.
// Calls are made by the general call path as they are read, their results held by value.
// Wherever it would take something it does not hold (a cast, sizeof, "?:", a call with a record
// result, a value its appliers decline, which includes every error), it hands its state and its
// stack, materialised as cells, to the cell stack's reader, which goes on from that token: no
// token is read twice, and results, reports and carets are the cell stack's own. It goes on from
// where the fast reader (shortcut.cpp) stops after a call, and from the call forms' starts it
// does not take.
// Tested by tests/programs/expressions (calls_then_*, shortcut_calls*) and the differential test.
#include "expression/held_reader.h"
#include <cstdint>
#include "core/host_stack.h"
#include "core/pool.h"
#include "expression/call.h"
#include "expression/expression_grammar.h"
#include "expression/integer_operators.h"
#include "expression/shortcut_values.h"
#include "expression/stack_layout.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "types/types.h"
#include "types/variables.h"

using namespace shortcut;

void HoldCallResult(Operand *operand, const ValueCell *value) {
    SetComputed(operand, value->Type);
    CopyScalar(operand->Bytes, value->Data, value->Type->Size);
    operand->From = Origin::Result;
}

namespace {

// The operator at op applied to the operand or operands beside it, the result written over the
// lowest (the prefix operator's own operand); false where the appliers decline.
bool ApplyOperator(ParserCursor *cursor, const HeldEntry *op, Operand *result, Operand *right) {
    TokenCode token = op->Token;
    switch (op->Order) {
    case OrderPrefix:
        switch (token) {
        case TokenStar: return ApplyContents(result);
        case TokenAmpersand: return ApplyAddressOf(cursor, result);
        case TokenPlusPlus:
        case TokenMinusMinus: return ApplyStep(cursor, token, false, result);
        default: return ApplyPrefix(token, result);
        }
    case OrderPostfix: return ApplyStep(cursor, token, true, result);
    default:
        if (IsChainOperator(token))
            return ApplyInfix(token, result, right);
        if (IsAssignmentToken(token))
            return ApplyAssignment(cursor, token, result, right);
        return token == TokenOpenSquare && ApplyIndex(result, right);
    }
}

struct HeldStack : HeldEntries {
    static constexpr bool TakesTypes = false;
    static constexpr bool AlwaysRuns = true;

    Operand *NewValue() {
        HeldEntry &item = Entries[Count++];
        item.Order = OrderNone;
        return &item.Value;
    }
    Operand *TopValue() { return &Entries[Count - 1].Value; }
    bool Full() const { return Count >= HeldCapacity; }

    // The operator at index applied (apply: not inside a skipped right operand, where it gives the
    // placeholder 0): the result in the place of its lowest entry. False, nothing changed, where
    // the appliers decline (they write their operand only once they cannot).
    bool ApplyAt(ParserCursor *cursor, int index, bool apply) {
        HeldEntry *op = &Entries[index];
        bool prefix = op->Order == OrderPrefix;
        Operand *operand = prefix ? &Entries[index + 1].Value : &Entries[index - 1].Value;
        if (!apply)
            SetInt(operand, 0);
        else if (!ApplyOperator(cursor, op, operand, op->Order == OrderInfix ? &Entries[index + 1].Value : nullptr))
            return false;
        if (prefix) {
            Entries[index].Value = *operand;
            Entries[index].Order = OrderNone;
            Count = index + 1;
        } else {
            Count = index;
        }
        return true;
    }

    // Applies the pending operators of targetLevel and above, newest first, as the cell stack's
    // collapse does; false where an operator is not applied here (those before it are). Most
    // calls find nothing to apply: that is decided in line.
    bool Collapse(ParserCursor *cursor, int targetLevel, int *ignoreLevel) {
        if (Count < 2)
            return true;
        const HeldEntry &top = Entries[Count - 1];
        const HeldEntry &below = Entries[Count - 2];
        if (top.Order == OrderNone ? below.Order != OrderNone && below.Level < targetLevel
                                   : top.Order != OrderPostfix)
            return true;
        return CollapseFrom(cursor, targetLevel, ignoreLevel);
    }

    [[gnu::noinline]] bool CollapseFrom(ParserCursor *cursor, int targetLevel, int *ignoreLevel) {
        while (Count >= 2) {
            int index = Entries[Count - 1].Order != OrderNone ? Count - 1 : Count - 2;
            const HeldEntry &op = Entries[index];
            if (op.Order == OrderNone)
                return false;  // two values: the cell stack's check reports it
            int found = op.Level;
            if (found < targetLevel || (index == Count - 1 && op.Order != OrderPostfix))
                return true;
            bool apply = op.Order == OrderInfix ? found <= *ignoreLevel : found < *ignoreLevel;
            if (!ApplyAt(cursor, index, apply))
                return false;
            if (found <= *ignoreLevel)
                *ignoreLevel = UnsetIgnoreLevel;
        }
        return true;
    }

    using HeldEntries::PushOperator;
    void PushOperator(ParserCursor *at, OperatorOrder order, TokenCode token, int level) {
        PushOperator(token, order, level, at->Line, at->Column);
    }

    bool PushLiteral(ParserCursor *, TokenCode token, const unsigned char *bytes) {
        Operand *operand = &Entries[Count].Value;
        if (token == TokenStringLiteral) {
            SetPointer(operand, CharPointerType, LoadPointer(bytes));
            operand->From = Origin::Literal;
        } else if (!SetNumberLiteral(operand, token, bytes)) {
            return false;
        }
        Entries[Count++].Order = OrderNone;
        return true;
    }

    void PushPlaceholder(ParserCursor *) { SetInt(NewValue(), 0); }

    // A call made as the cell stack makes it, its result held by value: a function's whose
    // result type is held, or a macro's; any other is refused before its '(' is read.
    bool PushCall(ParserCursor *cursor, SharedString name, bool evaluate) {
        ValueCell *callee = nullptr;
        if (evaluate) {
            callee = VisibleValue(name);
            if (callee == nullptr || (callee->Type->Kind != KindFunction && callee->Type->Kind != KindMacro) ||
                (callee->Type->Kind == KindFunction && !CopiesAsBytes(FunctionInfoOf(callee)->ResultType->Kind)))
                return false;
        }
        unsigned char *mark = Pool.HeapStackTop;
        ExprStackNode *top = nullptr;
        if (evaluate) {
            HostStackCheck(cursor);
            GetToken(cursor, nullptr, true);
            CallValue(cursor, &top, name, callee);
        } else {
            CallFunction(cursor, &top, name, false);
        }
        HoldCallResult(NewValue(), top->Value);
        ReleaseStackFrom(mark);
        return true;
    }

    bool PushName(ParserCursor *, SharedString name, ValueCell *known) {
        ValueCell *variable = known != nullptr ? known : VisibleValue(name);
        if (variable == nullptr || !SetNameValue(&Entries[Count].Value, variable))
            return false;
        Entries[Count++].Order = OrderNone;
        return true;
    }

    bool ReadMemberAccess(ParserCursor *cursor, TokenCode token, bool run) {
        const unsigned char *bytes;
        if (ReadToken(cursor, &bytes, true) != TokenIdentifier)
            return false;
        if (!run)
            return true;
        Operand member = *TopValue();
        if (!ApplyMember(&member, token, NameInToken(bytes)))
            return false;
        *TopValue() = member;
        return true;
    }

    bool TopIsSizeof() const { return false; }  // sizeof is the cell stack's

    void DecideShortCircuit(TokenCode token, int level, int *ignoreLevel) {
        Operand *left = TopValue();
        if (!IsIntClass(*left) && !IsDouble(*left))
            return;
        bool decided = (token == TokenLogicalOr) == (IntOf(left) != 0);
        if (decided && level < *ignoreLevel)
            *ignoreLevel = level;
    }
};

using HeldReader = ExpressionReader<HeldStack>;

// The cell stack's reader from where the held one stands: the held entries pushed as the cell
// stack would hold them, then read on to the end.
[[gnu::noinline]] bool HandOver(HeldReader *reader, unsigned char *stackAtEntry, ValueCell **result) {
    ParserCursor *cursor = reader->Cursor;
    ExprStackNode *top = nullptr;
    for (int i = 0; i < reader->Items.Count; i++) {
        HeldEntry &item = reader->Items.Entries[i];
        if (item.Order == OrderNone) {
            PushResult(cursor, &item.Value, &top);
            continue;
        }
        ParserCursor at;
        CursorCopy(&at, cursor);
        at.Line = item.Line;
        at.Column = item.Column;
        ExpressionStackPushOperator(&at, &top, item.Order, item.Token, item.Level);
    }
    return ExpressionContinueFrom(cursor, *reader, top, stackAtEntry, result);
}

// Reads the expression's tokens to its end; false where it hands over, the cursor back before
// the token it refused. The state needs no restoring: before a refusal a token step changes
// only LocalLevel, which the cell stack sets again for that token before it uses it, and the
// sizeof flags, which a held stack never sets.
bool ReadHeldTokens(HeldReader *reader) {
    ParserCursor *cursor = reader->Cursor;
    for (;;) {
        if (reader->Items.Full())
            return false;
        CursorPlace before = CursorPlaceOf(cursor);
        TokenStep step = ReadExpressionToken(reader, before);
        if (step == TokenStep::Read)
            continue;
        if (step == TokenStep::Ended)
            return true;
        CursorReturnTo(cursor, before);
        return false;
    }
}

// The end of the expression, held: its one value; false where the cell stack is to finish it
// (an open bracket, an operator not applied here, no value or more than one).
bool FinishHeld(HeldReader *reader) {
    HeldStack &stack = reader->Items;
    return reader->BracketLevel == 0 && stack.Collapse(reader->Cursor, 0, &reader->IgnoreLevel) &&
           stack.Count == 1 && stack.Entries[0].Order == OrderNone && reader->Cursor->CurrentMode == ModeExecute;
}

// A result read by the cell stack, given for the use.
ShortcutResult GiveCell(ParserCursor *cursor, bool read, ValueCell *value, ShortcutUse use, ValueCell **result) {
    if (!read)
        return ShortcutDeclined;
    if (use == ShortcutUse::Effect) {
        if (cursor->CurrentMode == ModeExecute)
            ValuePop(cursor, value);
        return ShortcutDone;
    }
    *result = value;
    return ShortcutCell;
}

}  // namespace

namespace {

// The held reader's reading from where reader stands to the end, its result for the use.
ShortcutResult ReadOn(HeldReader *reader, unsigned char *stackAtEntry, ShortcutUse use, ValueCell **result,
                      int32_t *number) {
    ParserCursor *cursor = reader->Cursor;
    if (!ReadHeldTokens(reader) || !FinishHeld(reader)) {
        ValueCell *cell = nullptr;
        bool read = HandOver(reader, stackAtEntry, &cell);
        return GiveCell(cursor, read, cell, use, result);
    }
    return GiveOperand(cursor, &reader->Items.Entries[0].Value, use, result, number);
}

void StartReader(HeldReader *reader, ParserCursor *cursor) {
    reader->Cursor = cursor;
    reader->RunningMode = true;
}

}  // namespace

ShortcutResult GiveOperand(ParserCursor *cursor, Operand *value, ShortcutUse use, ValueCell **result, int32_t *number) {
    if (use == ShortcutUse::Effect)
        return ShortcutDone;
    if ((use == ShortcutUse::Number && (IsIntClass(*value) || IsDouble(*value))) ||
        (use == ShortcutUse::Integer && IsIntClass(*value))) {
        *number = IntOf(value);
        return ShortcutNumber;
    }
    // What the cell stack leaves: the result cell on the stack, without its node.
    ExprStackNode *top = nullptr;
    PushResult(cursor, value, &top);
    *result = top->Value;
    StackPop(top, sizeof(ExprStackNode));
    return ShortcutCell;
}

ShortcutResult ReadHeldExpressionAfter(ParserCursor *cursor, const HeldStart &start, ShortcutUse use,
                                       ValueCell **result, int32_t *number) {
    HeldReader reader;
    StartReader(&reader, cursor);
    HeldStack &stack = reader.Items;
    for (stack.Count = 0; stack.Count < start.Count; stack.Count++)  // the entries in use only
        stack.Entries[stack.Count] = start.Entries[stack.Count];
    if (start.Count > 0) {
        const HeldEntry &last = start.Entries[start.Count - 1];
        reader.PrefixExpected = last.Order != OrderNone;
        if (reader.PrefixExpected)
            reader.LocalLevel = last.Level;
    }
    reader.BracketLevel = start.BracketLevel;
    reader.IgnoreLevel = start.IgnoreLevel;
    return ReadOn(&reader, Pool.HeapStackTop, use, result, number);
}
