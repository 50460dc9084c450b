// The operator-precedence expression reader: reads one expression and, in execution mode,
// evaluates it while reading. Operands are pushed on an expression stack as they are read,
// operators with a precedence level (operator_table.h's level plus 20 per open bracket), and an
// arriving operator collapses the stack down to its level;
// applying an operator is operators.cpp, member access member_access.cpp, calls call.cpp.
// Outside execution mode the same reader only checks the grammar and keeps no stack. There is
// no syntax tree and nothing here touches the host allocator.
// Tested in tests/unit/expression_test.cpp and tests/programs/expressions.
#include "expression/expression.h"
#include "expression/expression_grammar.h"
#include "expression/expression_routes.h"
#include "expression/held_reader.h"
#include <cstdint>
#include <iterator>
#include <new>
#include "core/data_access.h"
#include "core/host_stack.h"
#include "core/internal_check.h"
#include "core/pool.h"
#include "core/report.h"
#include "expression/call.h"
#include "expression/floating_fast.h"
#include "expression/integer_operators.h"
#include "expression/operator_classes.h"
#include "expression/operator_table.h"
#include "expression/operators.h"
#include "expression/shortcut.h"
#include "expression/shortcut_calls.h"
#include "expression/shortcut_pairs.h"
#include "expression/shortcut_simple.h"
#include "expression/stack_layout.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "parser/declarations.h"
#include "types/declarators.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

ParserCursor CursorAtOperator(const ParserCursor *cursor, const ExprStackNode *op) {
    ParserCursor at;
    CursorCopy(&at, cursor);
    // The report comes from further on in the same expression, less than 65536 lines on.
    at.Line = cursor->Line - static_cast<uint16_t>(cursor->Line - op->SourceLineLow);
    at.Column = op->SourceColumn;
    return at;
}

void PushTypeValue(ParserCursor *cursor, ExprStackNode **top, TypeDesc *type) {
    StorePointer(PushNewValueOfType(cursor, top, &TypeNameType)->Data, type);
}

// A macro without parameters is evaluated in place, in the caller's frame; its value is kept
// unconverted. Errors are reported at the macro's body.
void PushMacroValue(ParserCursor *cursor, ExprStackNode **top, MacroInfo *macro) {
    ParserCursor body;
    CursorCopy(&body, &macro->BodyCursor);
    body.CurrentMode = cursor->CurrentMode;
    if (macro->ParameterCount > 0)
        ErrorAtCursor(&body, "macro arguments missing");
    ValueCell *value;
    if (!ExpressionParse(&body, &value) || GetToken(&body, nullptr, false) != TokenEndOfFunction)
        ErrorAtCursor(&body, "expression expected");
    PushValueNode(cursor, top, value);
}

// The expression stack on the interpreter stack: cells and nodes, which take every operand and
// operator (none is refused).
struct CellStack {
    static constexpr bool TakesTypes = true;
    static constexpr bool AlwaysRuns = false;
    ExprStackNode *Top = nullptr;

    // Most calls find nothing to apply: that is decided here without the full collapse.
    bool Collapse(ParserCursor *cursor, int targetLevel, int *ignoreLevel) {
        const ExprStackNode *top = Top;
        if (top == nullptr || top->Next == nullptr)
            return true;
        const ExprStackNode *op = top->Order != OrderNone ? top : top->Next;
        bool operandPending = op == top && op->Order != OrderPostfix;
        if (op->Order != OrderNone && (op->Level < targetLevel || operandPending))
            return true;
        ExpressionStackCollapse(cursor, &Top, targetLevel, ignoreLevel);
        return true;
    }
    void PushOperator(ParserCursor *at, OperatorOrder order, TokenCode token, int level) {
        ExpressionStackPushOperator(at, &Top, order, token, level);
    }
    void PushTypeValue(ParserCursor *cursor, TypeDesc *type) { ::PushTypeValue(cursor, &Top, type); }
    // A copy of a literal.
    bool PushLiteral(ParserCursor *cursor, TokenCode token, const unsigned char *bytes) {
        PushCopyOfValue(cursor, &Top, HandOutTokenValue(token, bytes));
        return true;
    }
    // The placeholder 0 of an operand not evaluated.
    void PushPlaceholder(ParserCursor *cursor) { PushIntResult(cursor, &Top, 0); }
    bool PushCall(ParserCursor *cursor, SharedString name, bool evaluate) {
        CallFunction(cursor, &Top, name, evaluate);
        return true;
    }
    bool PushName(ParserCursor *cursor, SharedString name, ValueCell *known) {
        ValueCell *variable = known;
        if (variable == nullptr)
            VarLookup(cursor, name, &variable);
        if (variable->Type->Kind == KindMacro)
            PushMacroValue(cursor, &Top, MacroInfoOf(variable));
        else
            PushLValue(cursor, &Top, variable, 0);
        return true;
    }
    bool ReadMemberAccess(ParserCursor *cursor, TokenCode token, bool run) {
        ::ReadMemberAccess(cursor, &Top, token, run);
        return true;
    }
    bool TopIsSizeof() const { return Top != nullptr && Top->Order == OrderPrefix && Top->Token == TokenSizeof; }
    // "&&" or "||" decided by its left operand: the right operand is read without being evaluated
    // until this operator itself is applied.
    void DecideShortCircuit(TokenCode token, int level, int *ignoreLevel) {
        ValueCell *left = Top->Value;
        if (left == nullptr || !IsNumericKind(left->Type->Kind))
            return;
        bool decided = (token == TokenLogicalOr) == (ReadInteger(left) != 0);
        if (decided && level < *ignoreLevel)
            *ignoreLevel = level;
    }
};

using CellReader = ExpressionReader<CellStack>;

// The end of an expression: apply what is pending. In execution mode the single result cell
// stays on the stack for the caller; otherwise the stack is left as it was found.
bool FinishExpression(CellReader *reader, unsigned char *stackAtEntry, ValueCell **result) {
    ParserCursor *cursor = reader->Cursor;
    if (reader->BracketLevel > 0)
        ErrorAtCursor(cursor, "brackets not closed");
    if (!reader->Running())
        return reader->ReadSomething;
    reader->Items.Collapse(cursor, 0, &reader->IgnoreLevel);
    ExprStackNode *top = reader->Items.Top;
    if (top == nullptr)
        return false;
    if (cursor->CurrentMode != ModeExecute) {
        ReleaseStackFrom(stackAtEntry);
        return true;
    }
    if (top->Order != OrderNone || top->Next != nullptr)
        ErrorAtCursor(cursor, "invalid expression");
    *result = top->Value;
    StackPop(top, sizeof(ExprStackNode));
    return true;
}

// Operands of a prefix, postfix or infix operator node, and where their stack space begins.
struct OperandsOf {
    ValueCell *Left;   // the operand of a prefix or postfix operator; the left one of an infix
    ValueCell *Right;  // the right operand of an infix operator
    void *Base;        // the lowest of the operator's and operands' allocations
    ExprStackNode *Below;
};

OperandsOf TakeOperands(ExprStackNode *top, ExprStackNode *op) {
    switch (op->Order) {
    case OrderPrefix:
        return {top->Value, nullptr, op, op->Next};
    case OrderPostfix:
        return {op->Next->Value, nullptr, op->Next->Value, op->Next->Next};
    default:
        return {op->Next->Value, top->Value, op->Next->Value, op->Next->Next};
    }
}

// The int-op-int cases, whose result is computed without leaving the stack in place.
bool IntegerFastPath(ParserCursor *cursor, const ExprStackNode *op, const OperandsOf &operands, int32_t *result) {
    switch (op->Order) {
    case OrderPrefix:
        return IntegerPrefixFast(cursor, op->Token, operands.Left, result);
    case OrderPostfix:
        return IntegerPostfixFast(cursor, op->Token, operands.Left, result);
    default:
        return IntegerInfixFast(cursor, op->Token, operands.Left, operands.Right, result);
    }
}

#ifndef TARVO_INTEGER_ONLY
// The double-op-number cases that give a number and report nothing: true with the result pushed
// in place of the operands.
bool DoubleFastPath(ParserCursor *cursor, ExprStackNode **top, const ExprStackNode *op, const OperandsOf &operands) {
    if (op->Order != OrderInfix)
        return false;
    double number;
    int32_t truth;
    DoubleOutcome outcome = DoubleInfixFast(op->Token, operands.Left, operands.Right, &number, &truth);
    if (outcome == DoubleDeclined)
        return false;
    ReleaseStackFrom(operands.Base);
    if (outcome == DoubleNumber)
        PushDoubleResult(cursor, top, number);
    else
        PushIntResult(cursor, top, truth);
    return true;
}
#endif

// "*" and indexing designate storage: their result is a header over it, which needs no slide.
bool DesignatesPart(const ExprStackNode *op) {
    return (op->Order == OrderPrefix && op->Token == TokenStar) ||
           (op->Order == OrderInfix && op->Token == TokenOpenSquare);
}

// Applies one operator node. Stack before: its operands and it; after: one result (an int 0 in
// its place when it is skipped).
void ApplyOperatorNode(ParserCursor *cursor, ExprStackNode **top, ExprStackNode *op, bool apply) {
    OperandsOf operands = TakeOperands(*top, op);
    *top = operands.Below;
    int32_t value = 0;
    if (!apply || (FastPathsBuilt && IntegerFastPath(cursor, op, operands, &value))) {
        ReleaseStackFrom(operands.Base);
        PushIntResult(cursor, top, value);
        return;
    }
#ifndef TARVO_INTEGER_ONLY
    if (FastPathsBuilt && DoubleFastPath(cursor, top, op, operands))
        return;
#endif
    ParserCursor at = CursorAtOperator(cursor, op);
    if (DesignatesPart(op)) {
        StoragePart part = op->Order == OrderPrefix ? ContentsPart(&at, operands.Left)
                                                    : IndexedPart(&at, operands.Left, operands.Right);
        ReplaceWithPart(&at, top, operands.Base, part);
        return;
    }
    if (op->Order == OrderPrefix)
        ExpressionPrefixOperator(&at, top, op->Token, operands.Left);
    else if (op->Order == OrderPostfix)
        ExpressionPostfixOperator(&at, top, op->Token, operands.Left);
    else
        ExpressionInfixOperator(&at, top, op->Token, operands.Left, operands.Right);
    SettleResult(top, operands.Base);
}

}  // namespace

void ExpressionStackPushOperator(ParserCursor *cursor, ExprStackNode **top, OperatorOrder order, TokenCode token,
                                 int level) {
    auto *node = new (StackGetUncleared(cursor, sizeof(ExprStackNode))) ExprStackNode{};
    node->Next = *top;
    node->Token = token;
    node->Level = static_cast<uint16_t>(level);
    node->Order = order;
    node->SourceColumn = static_cast<uint8_t>(cursor->Column);
    node->SourceLineLow = static_cast<uint16_t>(cursor->Line);
    *top = node;
}

// Applies the pending operators of level targetLevel and above, newest first. An infix
// operator is applied at its ignore level (the "&&" or "||" that started a skip, with the
// placeholder 0 as right operand), which ends the skip; operators above it are not applied.
void ExpressionStackCollapse(ParserCursor *cursor, ExprStackNode **top, int targetLevel, int *ignoreLevel) {
    bool executing = cursor->CurrentMode == ModeExecute;
    while (*top != nullptr && (*top)->Next != nullptr) {
        ExprStackNode *TopOperatorNode = (*top)->Order != OrderNone ? *top : (*top)->Next;
        // The reader never lets two values follow each other.
        INTERNAL_CHECK("expression", TopOperatorNode->Order != OrderNone);
        int found = TopOperatorNode->Level;
        if (found < targetLevel)
            return;
        bool infix = TopOperatorNode->Order == OrderInfix;
        if (TopOperatorNode == *top && TopOperatorNode->Order != OrderPostfix)
            return;  // its operand is not read yet
        bool apply = executing && (infix ? found <= *ignoreLevel : found < *ignoreLevel);
        ApplyOperatorNode(cursor, top, TopOperatorNode, apply);
        if (found <= *ignoreLevel)
            *ignoreLevel = UnsetIgnoreLevel;
    }
}

namespace {

// Reads tokens up to the expression's end and finishes it.
bool ReadToEnd(CellReader *reader, unsigned char *stackAtEntry, ValueCell **result) {
    for (;;) {
        CursorPlace before = CursorPlaceOf(reader->Cursor);
        if (ReadExpressionToken(reader, before) != TokenStep::Read)
            break;
    }
    return FinishExpression(reader, stackAtEntry, result);
}

// expression: operands and operators up to the first token that cannot continue it (",", ";",
// a ")" or "]" closing no bracket of its own, a ":" outside a conditional, ...), name, when
// given, its first token, already read. Out of line: the statements that call it are mostly
// served by the held stack.
[[gnu::noinline]] bool ReadGeneral(ParserCursor *cursor, SharedString name, ValueCell *variable, ValueCell **result) {
    HostStackCheck(cursor);
    CellReader reader{};
    reader.Cursor = cursor;
    reader.RunningMode = cursor->CurrentMode == ModeExecute;
    unsigned char *stackAtEntry = Pool.HeapStackTop;
    if (name != nullptr)
        ReadIdentifier(&reader, name, variable);
    return ReadToEnd(&reader, stackAtEntry, result);
}

}  // namespace

bool ExpressionContinueFrom(ParserCursor *cursor, const ReaderState &state, ExprStackNode *top,
                            unsigned char *stackAtEntry, ValueCell **result) {
    HostStackCheck(cursor);
    CellReader reader{};
    static_cast<ReaderState &>(reader) = state;
    reader.Cursor = cursor;
    reader.RunningMode = true;
    reader.Items.Top = top;
    return ReadToEnd(&reader, stackAtEntry, result);
}

bool ExpressionContinue(ParserCursor *cursor, ExprStackNode *top, bool operandExpected, unsigned char *stackAtEntry,
                        ValueCell **result) {
    ReaderState state;
    state.PrefixExpected = operandExpected;
    return ExpressionContinueFrom(cursor, state, top, stackAtEntry, result);
}

bool ExpressionParse(ParserCursor *cursor, ValueCell **result) {
    return ExpressionParseAfterName(cursor, nullptr, nullptr, result);
}

namespace {

// The reader a place's route names (expression_routes.h), where one is remembered; Declined for
// the general reader.
[[gnu::noinline]] ShortcutResult ReadRemembered(ExpressionRoute route, ParserCursor *cursor, SharedString name,
                                                ValueCell *variable, ShortcutUse use, ValueCell **result) {
    switch (route) {
    case ExpressionRoute::Calls: return ReadCallsShortcut(cursor, name, variable, use, result, nullptr);
    case ExpressionRoute::Fast: return ReadOtherShortcut(cursor, name, variable, use, result, nullptr);
    default: return ShortcutDeclined;
    }
}

// The fast readers' reading of an expression at the cursor: the forms of their own first, or the
// reader its place remembers; Declined for the general reader. In line: every statement asks.
[[gnu::always_inline]] inline ShortcutResult ReadRouted(ParserCursor *cursor, SharedString name, ValueCell *variable,
                                                        ShortcutUse use, ValueCell **result) {
    ExpressionRoute route = RouteAt(cursor->Pos);
    if (route != ExpressionRoute::Forms) [[unlikely]]
        return ReadRemembered(route, cursor, name, variable, use, result);
    if (use == ShortcutUse::Effect && variable != nullptr && ReadStatementShortcut(cursor, variable))
        return ShortcutDone;
    return ReadExpressionShortcut(cursor, name, variable, use, result, nullptr);
}

}  // namespace

// With a null name, an ordinary expression.
bool ExpressionParseAfterName(ParserCursor *cursor, SharedString name, ValueCell *variable, ValueCell **result) {
    if (ShortcutApplies(cursor) && ReadRouted(cursor, name, variable, ShortcutUse::Cell, result) != ShortcutDeclined)
        return true;
    return ReadGeneral(cursor, name, variable, result);
}

void ExpressionRunAfterName(ParserCursor *cursor, SharedString name, ValueCell *variable) {
    if (ShortcutApplies(cursor) && ReadRouted(cursor, name, variable, ShortcutUse::Effect, nullptr) != ShortcutDeclined)
        return;
    ValueCell *value;
    if (ReadGeneral(cursor, name, variable, &value) && cursor->CurrentMode == ModeExecute)
        ValuePop(cursor, value);
}

namespace {

// An int argument, result or condition that the simple chains did not read: one that begins
// with a call (return f(n - 1) + f(n - 2)) goes to the call form at once, any other to the
// shortcut's other forms. Out of line, reached by a jump: the entries below stay small.
[[gnu::noinline]] ShortcutResult ReadNumberShortcut(ParserCursor *cursor, ShortcutUse use, ValueCell **result,
                                                    int32_t *number) {
    if (BeginsWithCall(cursor->Pos))
        return ReadNumberCallShortcut(cursor, use, result, number);
    return ReadOtherShortcut(cursor, nullptr, nullptr, use, result, number);
}

}  // namespace

bool ExpressionParseToIntegerOtherwise(ParserCursor *cursor, ValueCell **result, int32_t *number, bool *isNumber) {
    *isNumber = false;
    if (ShortcutApplies(cursor)) {
        ShortcutResult shortcut = ReadNumberShortcut(cursor, ShortcutUse::Integer, result, number);
        *isNumber = shortcut == ShortcutNumber;
        if (shortcut != ShortcutDeclined)
            return true;
    }
    return ReadGeneral(cursor, nullptr, nullptr, result);
}

int32_t ParseIntegerExpressionOtherwise(ParserCursor *cursor) {
    ValueCell *value = nullptr;
    int32_t number = 0;
    ShortcutResult shortcut =
        ShortcutApplies(cursor) ? ReadNumberShortcut(cursor, ShortcutUse::Number, &value, &number) : ShortcutDeclined;
    if (shortcut == ShortcutNumber)
        return number;
    if (shortcut == ShortcutDeclined && !ReadGeneral(cursor, nullptr, nullptr, &value))
        ErrorAtCursor(cursor, "expression expected");
    if (cursor->CurrentMode != ModeExecute)
        return 0;
    if (!IsNumericKind(value->Type->Kind))
        ErrorAtCursor(cursor, "integer value expected instead of %t", value->Type);
    number = IntegerOperand(value);
    ValuePop(cursor, value);
    return number;
}
