// The operator-precedence expression reader: reads one expression and, in execution mode,
// evaluates it while reading. Operands are pushed on an expression stack as they are read,
// operators with a precedence level (table level plus 20 per open bracket), and an arriving
// operator collapses the stack down to its level. This is the only file that knows precedence;
// applying an operator is operators.cpp, member access member_access.cpp, calls call.cpp.
// Outside execution mode the same reader only checks the grammar and keeps no stack. There is
// no syntax tree and nothing here touches the host allocator.
// Tested in tests/unit/expression_test.cpp and tests/programs/expressions.
#include "expression/expression.h"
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

struct OperatorLevels {
    uint8_t PrefixLevel;   // 0: cannot stand where a value is expected
    uint8_t PostfixLevel;  // 0: cannot follow a value as a postfix operator
    uint8_t InfixLevel;    // 0: cannot stand between two values
    const char *Text;
};

// Indexed by token code; the comma has no level: it always ends an expression.
constexpr OperatorLevels OperatorTable[] = {
    {0, 0, 0, "none"}, {0, 0, 0, ","},   {0, 0, 2, "="},   {0, 0, 2, "+="},  {0, 0, 2, "-="},
    {0, 0, 2, "*="},   {0, 0, 2, "/="},  {0, 0, 2, "%="},  {0, 0, 2, "<<="}, {0, 0, 2, ">>="},
    {0, 0, 2, "&="},   {0, 0, 2, "|="},  {0, 0, 2, "^="},  {0, 0, 3, "?"},   {0, 0, 3, ":"},
    {0, 0, 4, "||"},   {0, 0, 5, "&&"},  {0, 0, 6, "|"},   {0, 0, 7, "^"},   {14, 0, 8, "&"},
    {0, 0, 9, "=="},   {0, 0, 9, "!="},  {0, 0, 10, "<"},  {0, 0, 10, ">"},  {0, 0, 10, "<="},
    {0, 0, 10, ">="},  {0, 0, 11, "<<"}, {0, 0, 11, ">>"}, {14, 0, 12, "+"}, {14, 0, 12, "-"},
    {14, 0, 13, "*"},  {0, 0, 13, "/"},  {0, 0, 13, "%"},  {14, 15, 0, "++"}, {14, 15, 0, "--"},
    {14, 0, 0, "!"},   {14, 0, 0, "~"},  {14, 0, 0, "sizeof"}, {14, 0, 0, "cast"}, {0, 0, 15, "["},
    {0, 15, 0, "]"},   {0, 0, 15, "."},  {0, 0, 15, "->"}, {15, 0, 0, "("},  {0, 15, 0, ")"},
};
static_assert(std::size(OperatorTable) == TokenCloseParen + 1);

// The assignment operators group to the right; every other infix operator to the left.
constexpr int AssignmentLevel = 2;

// Every level must stay below UnsetIgnoreLevel for the short-circuit rule to hold; that allows
// 998 brackets open at once.
constexpr int MaxBracketLevel = UnsetIgnoreLevel - 2 * BracketLevelStep;

// The state of one ExpressionParse call. Code that is not run (the cursor is not in
// ModeExecute; the mode stays for the whole expression) is read with the same checks but
// without the stack: nothing there is ever evaluated, so only the grammar state is kept.
struct ExpressionReader {
    ParserCursor *Cursor;
    bool Running;                  // the cursor's mode is ModeExecute: operands and operators are stacked
    bool ReadSomething = false;    // not running: an operand or operator was read
    bool SizeofBefore = false;     // not running: the token before this one was the prefix sizeof
    bool SizeofRead = false;       // not running: this token is the prefix sizeof
    ExprStackNode *Top = nullptr;
    bool PrefixExpected = true;    // a value or a prefix operator comes next
    int BracketLevel = 0;          // BracketLevelStep per open "(" bracket or "[" index
    int LocalLevel = 0;            // level of the last operator token handled
    int IgnoreLevel = UnsetIgnoreLevel;  // short-circuit: what lies above this level is not evaluated
    int ConditionalDepth = 0;      // "?" pushed minus ":" pushed
};

void OpenBracket(ExpressionReader *reader) {
    if (reader->BracketLevel >= MaxBracketLevel)
        ErrorAtCursor(reader->Cursor, "brackets nested too deeply");
    reader->BracketLevel += BracketLevelStep;
}

// Most calls find nothing to apply: that is decided here without the full collapse.
void Collapse(ExpressionReader *reader, int targetLevel) {
    if (!reader->Running)
        return;
    const ExprStackNode *top = reader->Top;
    if (top == nullptr || top->Next == nullptr)
        return;
    const ExprStackNode *op = top->Order != OrderNone ? top : top->Next;
    bool operandPending = op == top && op->Order != OrderPostfix;
    if (op->Order != OrderNone && (op->Level < targetLevel || operandPending))
        return;
    ExpressionStackCollapse(reader->Cursor, &reader->Top, targetLevel, &reader->IgnoreLevel);
}

// Operands read now are evaluated: execution mode, and not inside a skipped right operand.
bool Evaluating(const ExpressionReader *reader) {
    return reader->Cursor->CurrentMode == ModeExecute && reader->LocalLevel < reader->IgnoreLevel;
}

bool IsOperatorToken(const ExpressionReader *reader, TokenCode token) {
    if (token == TokenColon)
        return reader->ConditionalDepth > 0;
    if (token == TokenCloseParen)
        return reader->BracketLevel > 0;
    return token >= TokenAssign && token <= TokenOpenParen;
}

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

// cast: "(" type-name ")" operand — pushed as the infix operator TokenCast whose left operand
// is the type; its errors are reported at the type name, where the cursor stands on entry.
void ReadCast(ExpressionReader *reader) {
    ParserCursor *cursor = reader->Cursor;
    ParserCursor openBracket;
    CursorCopy(&openBracket, cursor);
    TypeDesc *type;
    SharedString name;
    ParseTypeAndName(cursor, &type, &name, nullptr);
    if (GetToken(cursor, nullptr, true) != TokenCloseParen)
        ErrorAtCursor(cursor, "brackets not closed");
    reader->LocalLevel = OperatorTable[TokenCast].PrefixLevel + reader->BracketLevel;
    if (!reader->Running) {
        reader->ReadSomething = true;
        return;
    }
    Collapse(reader, reader->LocalLevel + 1);
    PushTypeValue(cursor, &reader->Top, type);
    ExpressionStackPushOperator(&openBracket, &reader->Top, OrderInfix, TokenCast, reader->LocalLevel);
}

bool TopIsSizeof(const ExpressionReader *reader) {
    if (!reader->Running)
        return reader->SizeofBefore;
    const ExprStackNode *top = reader->Top;
    return top != nullptr && top->Order == OrderPrefix && top->Token == TokenSizeof;
}

// Pushes an operator at the reader's level (when running).
void PushOperator(ExpressionReader *reader, OperatorOrder order, TokenCode token) {
    if (!reader->Running) {
        reader->ReadSomething = true;
        return;
    }
    ExpressionStackPushOperator(reader->Cursor, &reader->Top, order, token, reader->LocalLevel);
}

// An operand: a copy of a literal, the placeholder 0 of an operand not evaluated, a type name.
void PushOperand(ExpressionReader *reader, ValueCell *literal) {
    if (!reader->Running) {
        reader->ReadSomething = true;
        return;
    }
    if (literal != nullptr)
        PushCopyOfValue(reader->Cursor, &reader->Top, literal);
    else
        PushIntResult(reader->Cursor, &reader->Top, 0);
}

// An operator where a value is expected: a prefix operator, a bracket or a cast.
void ReadPrefixOperator(ExpressionReader *reader, TokenCode token) {
    ParserCursor *cursor = reader->Cursor;
    int prefixLevel = OperatorTable[token].PrefixLevel;
    if (prefixLevel == 0)
        ErrorAtCursor(cursor, "operator not expected here");
    reader->LocalLevel = prefixLevel + reader->BracketLevel;
    if (token != TokenOpenParen) {
        Collapse(reader, reader->LocalLevel);
        PushOperator(reader, OrderPrefix, token);
        reader->SizeofRead = token == TokenSizeof;
    } else if (IsTypeWordToken(GetToken(cursor, nullptr, false)) && !TopIsSizeof(reader)) {
        ReadCast(reader);
    } else {
        OpenBracket(reader);
    }
}

// "&&" or "||" decided by its left operand: the right operand is read without being evaluated
// until this operator itself is applied.
void DecideShortCircuit(ExpressionReader *reader, TokenCode token) {
    ValueCell *left = reader->Top->Value;
    if (left == nullptr || !IsNumericKind(left->Type->Kind))
        return;
    bool decided = (token == TokenLogicalOr) == (ReadInteger(left) != 0);
    if (decided && reader->LocalLevel < reader->IgnoreLevel)
        reader->IgnoreLevel = reader->LocalLevel;
}

// An operator after a value: a closing bracket, a postfix, infix or member operator. False when
// the expression ends before it (a ")" or "]" that closes no bracket of this expression).
bool ReadOperatorAfterValue(ExpressionReader *reader, TokenCode token, const CursorPlace &before) {
    ParserCursor *cursor = reader->Cursor;
    const OperatorLevels &levels = OperatorTable[token];
    if (token == TokenCloseParen || token == TokenCloseSquare) {
        if (reader->BracketLevel == 0) {
            CursorReturnTo(cursor, before);
            return false;
        }
        Collapse(reader, reader->BracketLevel);
        reader->BracketLevel -= BracketLevelStep;
    } else if (levels.PostfixLevel != 0) {
        reader->LocalLevel = levels.PostfixLevel + reader->BracketLevel;
        Collapse(reader, reader->LocalLevel);
        PushOperator(reader, OrderPostfix, token);
    } else if (levels.InfixLevel != 0) {
        reader->LocalLevel = levels.InfixLevel + reader->BracketLevel;
        Collapse(reader, levels.InfixLevel == AssignmentLevel ? reader->LocalLevel + 1 : reader->LocalLevel);
        if (token == TokenDot || token == TokenArrow) {
            ReadMemberAccess(cursor, &reader->Top, token, Evaluating(reader));
            return true;
        }
        if (reader->Running && (token == TokenLogicalAnd || token == TokenLogicalOr))
            DecideShortCircuit(reader, token);
        PushOperator(reader, OrderInfix, token);
        reader->PrefixExpected = true;
        if (token == TokenQuestion)
            reader->ConditionalDepth++;
        else if (token == TokenColon)
            reader->ConditionalDepth--;
        else if (token == TokenOpenSquare)
            OpenBracket(reader);
    } else {
        ErrorAtCursor(cursor, "operator not expected here");
    }
    return true;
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

// identifier: a variable, a macro without parameters, or a call: identifier "(" arguments ")"
// `known` is the name's visible value when the caller has looked it up already, else null.
void ReadIdentifier(ExpressionReader *reader, SharedString name, ValueCell *known) {
    ParserCursor *cursor = reader->Cursor;
    if (!reader->PrefixExpected)
        ErrorAtCursor(cursor, "identifier not expected here");
    bool evaluate = Evaluating(reader);
    if (GetToken(cursor, nullptr, false) == TokenOpenParen) {
        CallFunction(cursor, &reader->Top, name, evaluate);
        reader->ReadSomething = true;
    } else if (!evaluate) {
        PushOperand(reader, nullptr);
    } else {
        ValueCell *variable = known;
        if (variable == nullptr)
            VarLookup(cursor, name, &variable);
        if (variable->Type->Kind == KindMacro)
            PushMacroValue(cursor, &reader->Top, MacroInfoOf(variable));
        else
            PushLValue(cursor, &reader->Top, variable, 0);
    }
    reader->PrefixExpected = false;
}

// Reads one token of the expression and handles it. False when the expression ends before it;
// that token is un-read.
bool ReadExpressionToken(ExpressionReader *reader) {
    ParserCursor *cursor = reader->Cursor;
    CursorPlace before = CursorPlaceOf(cursor);
    ValueCell *value = nullptr;
    reader->SizeofBefore = reader->SizeofRead;
    reader->SizeofRead = false;
    TokenCode token = GetToken(cursor, &value, true);
    if (IsOperatorToken(reader, token)) {
        if (!reader->PrefixExpected)
            return ReadOperatorAfterValue(reader, token, before);
        ReadPrefixOperator(reader, token);
    } else if (token == TokenIdentifier) {
        ReadIdentifier(reader, LoadValue<SharedString>(value->Data), nullptr);
    } else if (token >= TokenIntegerLiteral && token <= TokenCharLiteral) {
        if (!reader->PrefixExpected)
            ErrorAtCursor(cursor, "value not expected here");
        PushOperand(reader, value);  // also while skipping: a literal is its own placeholder
        reader->PrefixExpected = false;
    } else if (IsTypeWordToken(token)) {
        // A type name as a value: the operand of sizeof(type)
        if (!reader->PrefixExpected)
            ErrorAtCursor(cursor, "type not expected here");
        CursorReturnTo(cursor, before);
        TypeDesc *type;
        SharedString name;
        ParseTypeAndName(cursor, &type, &name, nullptr);
        if (reader->Running)
            PushTypeValue(cursor, &reader->Top, type);
        reader->ReadSomething = true;
        reader->PrefixExpected = false;
    } else {
        CursorReturnTo(cursor, before);
        return false;
    }
    return true;
}

// The end of an expression: apply what is pending. In execution mode the single result cell
// stays on the stack for the caller; otherwise the stack is left as it was found.
bool FinishExpression(ExpressionReader *reader, unsigned char *stackAtEntry, ValueCell **result) {
    ParserCursor *cursor = reader->Cursor;
    if (reader->BracketLevel > 0)
        ErrorAtCursor(cursor, "brackets not closed");
    if (!reader->Running)
        return reader->ReadSomething;
    Collapse(reader, 0);
    ExprStackNode *top = reader->Top;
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
    if (!apply || IntegerFastPath(cursor, op, operands, &value)) {
        ReleaseStackFrom(operands.Base);
        PushIntResult(cursor, top, value);
        return;
    }
#ifndef TARVO_INTEGER_ONLY
    if (DoubleFastPath(cursor, top, op, operands))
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

int InfixLevelOf(TokenCode token) { return OperatorTable[token].InfixLevel; }

const char *OperatorText(TokenCode token) { return token <= TokenCloseParen ? OperatorTable[token].Text : ""; }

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

// expression: operands and operators up to the first token that cannot continue it (",", ";",
// a ")" or "]" closing no bracket of its own, a ":" outside a conditional, ...). Read from its
// start, or from a place the shortcut has read to, over the stack it built from stackAtEntry
// up (top, an operand next where operandExpected). Out of line: one copy of the reader serves
// both, and the statements that call it are mostly served by the shortcut.
[[gnu::noinline]] bool ReadGeneralFrom(ParserCursor *cursor, SharedString name, ValueCell *variable,
                                       ExprStackNode *top, bool operandExpected, unsigned char *stackAtEntry,
                                       ValueCell **result) {
    HostStackCheck(cursor);
    ExpressionReader reader{cursor, cursor->CurrentMode == ModeExecute};
    reader.Top = top;
    reader.PrefixExpected = operandExpected;
    if (name != nullptr)
        ReadIdentifier(&reader, name, variable);
    while (ReadExpressionToken(&reader)) {
    }
    return FinishExpression(&reader, stackAtEntry, result);
}

bool ReadGeneral(ParserCursor *cursor, SharedString name, ValueCell *variable, ValueCell **result) {
    return ReadGeneralFrom(cursor, name, variable, nullptr, true, Pool.HeapStackTop, result);
}

}  // namespace

bool ExpressionContinue(ParserCursor *cursor, ExprStackNode *top, bool operandExpected, unsigned char *stackAtEntry,
                        ValueCell **result) {
    return ReadGeneralFrom(cursor, nullptr, nullptr, top, operandExpected, stackAtEntry, result);
}

bool ExpressionParse(ParserCursor *cursor, ValueCell **result) {
    return ExpressionParseAfterName(cursor, nullptr, nullptr, result);
}

// With a null name, an ordinary expression.
bool ExpressionParseAfterName(ParserCursor *cursor, SharedString name, ValueCell *variable, ValueCell **result) {
    if (ShortcutApplies(cursor) &&
        ReadExpressionShortcut(cursor, name, variable, ShortcutUse::Cell, result, nullptr) != ShortcutDeclined)
        return true;
    return ReadGeneral(cursor, name, variable, result);
}

void ExpressionRunAfterName(ParserCursor *cursor, SharedString name, ValueCell *variable) {
    if (ShortcutApplies(cursor) && ((variable != nullptr && ReadStatementShortcut(cursor, variable)) ||
                                    ReadExpressionShortcut(cursor, name, variable, ShortcutUse::Effect, nullptr,
                                                           nullptr) != ShortcutDeclined))
        return;
    ValueCell *value;
    if (ReadGeneral(cursor, name, variable, &value) && cursor->CurrentMode == ModeExecute)
        ValuePop(cursor, value);
}

namespace {

// An int argument, result or condition that begins with a call (return f(n - 1) + f(n - 2))
// goes to the call forms at once. Out of line, reached by a jump: the entries below stay small.
[[gnu::noinline]] ShortcutResult ReadNumberShortcut(ParserCursor *cursor, ShortcutUse use, ValueCell **result,
                                                    int32_t *number) {
    if (BeginsWithCall(cursor->Pos))
        return ReadNumberCallShortcut(cursor, use, result, number);
    return ReadExpressionShortcut(cursor, nullptr, nullptr, use, result, number);
}

}  // namespace

// Where the simple chains declined in line, the whole shortcut tries them again before its
// other forms: an entry that skipped them measured slower, through what it did to the compiler's
// inlining.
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
