// The int shortcut of the expression reader: the commonest expressions, made only of int-kind
// names, int literals and operators that only compute, evaluated in execution mode straight from
// the tokens without the expression stack. It reads ahead and gives up (the cursor back where it
// was) on anything else, and wherever the general reader would report an error or leave an
// operand unread, so the general reader then reads the expression as ever: results, reports and
// carets are its own. It keeps nothing between expressions.
// Tested by tests/programs/expressions (integer_forms, shortcut_division_by_zero) and by
// every program test that reads such expressions.
#include "expression/integer_shortcut.h"
#include <cstring>
#include <cstdint>
#include "core/data_access.h"
#include "core/pool.h"
#include "core/symbol_table.h"
#include "expression/expression.h"
#include "expression/integer_operators.h"
#include "expression/stack_layout.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "parser/declarations.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// Longer operator chains and deeper indexes are left to the general reader.
constexpr int MaxChainOperands = 8;
constexpr int MaxIndexDepth = 4;

// Indexed by token code from TokenLogicalOr to TokenPercent: the precedence of each operator
// that only computes (the same order as the general reader's table).
constexpr uint8_t ChainLevel[] = {4, 5, 6, 7, 8, 9, 9, 10, 10, 10, 10, 11, 11, 12, 12, 13, 13, 13};
static_assert(sizeof ChainLevel == TokenPercent - TokenLogicalOr + 1);

bool IsChainOperator(TokenCode token) { return token >= TokenLogicalOr && token <= TokenPercent; }
int LevelOf(TokenCode token) { return ChainLevel[token - TokenLogicalOr]; }

// The tokens that end an expression read from its start with no bracket or conditional open.
bool EndsExpression(TokenCode token) {
    return token == TokenSemicolon || token == TokenComma || token == TokenCloseParen ||
           token == TokenCloseSquare || token == TokenColon;
}

// The visible value of a name, or null where it is undefined (left to the general reader to
// report).
ValueCell *VisibleValue(SharedString name) {
    ValueCell *value;
    if (TopFrame != nullptr && TableLookup(&TopFrame->Locals, name, &value, nullptr, nullptr, nullptr))
        return value;
    return TableLookup(&GlobalSymbols, name, &value, nullptr, nullptr, nullptr) ? value : nullptr;
}

// The number of a macro without parameters whose body is one int or char literal.
bool LiteralMacroValue(ValueCell *macro, int32_t *number) {
    MacroInfo *info = MacroInfoOf(macro);
    if (info->ParameterCount > 0)
        return false;
    ParserCursor body;
    CursorCopy(&body, &info->BodyCursor);
    ValueCell *literal = nullptr;
    TokenCode token = GetToken(&body, &literal, true);
    if (token != TokenIntegerLiteral && token != TokenCharLiteral)
        return false;
    // Read before looking on: a directive in the body would hand out its operand in the same cell.
    int32_t value = IntegerOperand(literal);
    if (GetToken(&body, nullptr, false) != TokenEndOfFunction)
        return false;
    *number = value;
    return true;
}

// The number of an operand's cell (null: none): an int-kind value or a literal macro. Read at
// once: a literal's cell is handed out again by the next token read.
bool OperandNumber(ValueCell *value, int32_t *number) {
    if (value == nullptr)
        return false;
    if (value->Type->Kind == KindMacro)
        return LiteralMacroValue(value, number);
    if (!IsIntegerKind(value->Type->Kind))
        return false;
    *number = IntegerOperand(value);
    return true;
}

// The cell of an operand's token, or null where it is none.
ValueCell *OperandCell(TokenCode token, ValueCell *value) {
    if (token == TokenIdentifier)
        return VisibleValue(LoadValue<SharedString>(value->Data));
    return token == TokenIntegerLiteral || token == TokenCharLiteral ? value : nullptr;
}

bool ReadChain(ParserCursor *cursor, int32_t first, int depth, int32_t *result);
bool ReadOperand(ParserCursor *cursor, int depth, int32_t *number);

// name "[" int-chain "]" of an array of int-kind elements, the index inside its length (so the
// element lies in the array's own storage and no access check can fail): the element as a cell
// over that storage, assignable where the array is. The cursor stands after the name.
bool ReadElement(ParserCursor *cursor, ValueCell *array, int depth, ValueCell *element) {
    TypeDesc *type = array->Type;
    int32_t first;
    int32_t index;
    if (type->Kind != KindArray || !IsIntegerKind(type->Parent->Kind) || depth >= MaxIndexDepth ||
        GetToken(cursor, nullptr, true) != TokenOpenSquare || !ReadOperand(cursor, depth + 1, &first) ||
        !ReadChain(cursor, first, depth + 1, &index) || GetToken(cursor, nullptr, true) != TokenCloseSquare ||
        index < 0 || index >= type->ElementCount)
        return false;
    *element = ValueCell{};
    element->Type = type->Parent;
    element->Data = array->Data + static_cast<ptrdiff_t>(index) * type->Parent->Size;
    element->IsAssignable = array->IsAssignable;
    return true;
}

// Reads an operand of a chain: a literal, an int-kind name, a literal macro or an element.
bool ReadOperand(ParserCursor *cursor, int depth, int32_t *number) {
    ValueCell *value = nullptr;
    TokenCode token = GetToken(cursor, &value, true);
    ValueCell *cell = OperandCell(token, value);
    if (cell == nullptr || cell->Type->Kind != KindArray || token != TokenIdentifier)
        return OperandNumber(cell, number);
    ValueCell element;
    if (!ReadElement(cursor, cell, depth, &element))
        return false;
    *number = IntegerOperand(&element);
    return true;
}

// Operands and pending operators of a chain, applied by precedence, left to right.
struct Chain {
    int32_t Values[MaxChainOperands];
    TokenCode Operators[MaxChainOperands];
    int ValueCount = 0;
    int OperatorCount = 0;

    // False for a division or remainder by zero: the general reader decides whether it is
    // evaluated at all ("&&" and "||") and reports it.
    bool ApplyDownTo(int level) {
        while (OperatorCount > 0 && LevelOf(Operators[OperatorCount - 1]) >= level) {
            TokenCode op = Operators[--OperatorCount];
            int32_t t = Values[--ValueCount];
            if (!IntegerArithmetic(op, Values[ValueCount - 1], t, &Values[ValueCount - 1]))
                return false;
        }
        return true;
    }
};

// operand { computing-operator operand } up to a token that ends the expression, the first
// operand's number given; the cursor is left on the last operand, as the general reader leaves it.
bool ReadChain(ParserCursor *cursor, int32_t first, int depth, int32_t *result) {
    Chain chain;
    chain.Values[chain.ValueCount++] = first;
    for (;;) {
        CursorPlace beforeOperator = CursorPlaceOf(cursor);
        TokenCode op = GetToken(cursor, nullptr, true);
        if (EndsExpression(op)) {
            CursorReturnTo(cursor, beforeOperator);
            break;
        }
        if (!IsChainOperator(op) || chain.ValueCount == MaxChainOperands || !chain.ApplyDownTo(LevelOf(op)))
            return false;
        chain.Operators[chain.OperatorCount++] = op;
        if (!ReadOperand(cursor, depth, &chain.Values[chain.ValueCount++]))
            return false;
    }
    if (!chain.ApplyDownTo(0))
        return false;
    *result = chain.Values[0];
    return true;
}

// After an assignable int-kind name: "=" or a compound assignment and a chain, or a postfix
// "++" or "--"; the number the assignment gives.
bool ReadAssignment(ParserCursor *cursor, ValueCell *destination, TokenCode op, int32_t *result) {
    if (IsStepToken(op)) {
        CursorPlace afterStep = CursorPlaceOf(cursor);
        if (!EndsExpression(GetToken(cursor, nullptr, true)))
            return false;
        CursorReturnTo(cursor, afterStep);
        return IntegerPostfixFast(cursor, op, destination, result);
    }
    int32_t first;
    int32_t value;
    if (!IsAssignmentToken(op) || !ReadOperand(cursor, 0, &first) || !ReadChain(cursor, first, 0, &value))
        return false;
    if (op != TokenAssign && !IntegerArithmetic(CompoundArithmetic(op), IntegerOperand(destination), value, &value))
        return false;
    *result = AssignInteger(cursor, destination, value, false);
    return true;
}

// A lone operand, pushed as the general reader pushes it: a name as an lvalue of its own type,
// a literal as a copy (its cell is still the one handed out: the token after it has no value).
void PushLoneOperand(ParserCursor *cursor, ExprStackNode **top, ValueCell *operand, bool isName) {
    if (isName)
        PushLValue(cursor, top, operand, 0);
    else
        PushCopyOfValue(cursor, top, operand);
}

bool ReadShortcut(ParserCursor *cursor, ValueCell *first, bool isName, ExprStackNode **top) {
    // A literal arrives in the shared LexerValue cell, which the next read may overwrite (a
    // directive's operand, for one): keep a copy of it.
    ValueCell literal;
    alignas(8) unsigned char literalData[8];
    if (!isName && first != nullptr) {
        literal = *first;
        std::memcpy(literalData, first->Data, sizeof literalData);
        literal.Data = literalData;
        first = &literal;
    }
    ValueCell element;
    bool isElement = isName && first != nullptr && first->Type->Kind == KindArray;
    if (isElement) {
        if (!ReadElement(cursor, first, 0, &element))
            return false;
        first = &element;
    }
    int32_t number;
    if (!OperandNumber(first, &number))
        return false;
    CursorPlace afterFirst = CursorPlaceOf(cursor);
    TokenCode op = GetToken(cursor, nullptr, true);
    if (EndsExpression(op)) {
        if (first->Type->Kind == KindMacro || isElement)
            return false;  // the general reader keeps a macro's value unconverted, an element as a part
        CursorReturnTo(cursor, afterFirst);
        PushLoneOperand(cursor, top, first, isName);
        return true;
    }
    if (first->IsAssignable && first->Type->Kind != KindMacro && (IsAssignmentToken(op) || IsStepToken(op))) {
        if (!ReadAssignment(cursor, first, op, &number))
            return false;
    } else {
        CursorReturnTo(cursor, afterFirst);
        if (!ReadChain(cursor, number, 0, &number))
            return false;
    }
    PushIntResult(cursor, top, number);
    return true;
}

// The first operand: the given name, or the first token. Where that is a visible name, *name
// and *variable are set and *afterName is the cursor's place after it.
ValueCell *ReadFirstOperand(ParserCursor *cursor, SharedString *name, ValueCell **variable, bool *isName,
                            CursorPlace *afterName) {
    *isName = true;
    if (*name != nullptr) {
        if (*variable == nullptr)
            *variable = VisibleValue(*name);
    } else {
        ValueCell *value = nullptr;
        TokenCode token = GetToken(cursor, &value, true);
        if (token != TokenIdentifier) {
            *isName = false;
            return OperandCell(token, value);
        }
        *name = LoadValue<SharedString>(value->Data);
        *variable = VisibleValue(*name);
        if (*variable == nullptr)
            *name = nullptr;  // the general reader reports it, from the start
    }
    *afterName = CursorPlaceOf(cursor);
    return *variable;
}

}  // namespace

// int-chain:  operand { computing-operator operand }
// expression: int-chain | name assignment-operator int-chain | name ("++" | "--")
//             | element assignment-operator int-chain | element ("++" | "--")
// where an operand is an int-kind name, an int or char literal, a macro of one such literal or
// an element: name "[" int-chain "]" of an array of an int kind.
bool ReadIntegerShortcut(ParserCursor *cursor, SharedString *name, ValueCell **variable, ValueCell **result) {
    CursorPlace start = CursorPlaceOf(cursor);
    CursorPlace afterName;
    bool isName;
    ValueCell *first = ReadFirstOperand(cursor, name, variable, &isName, &afterName);
    ExprStackNode *top = nullptr;
    if (!ReadShortcut(cursor, first, isName, &top)) {
        CursorReturnTo(cursor, *name != nullptr ? afterName : start);
        return false;
    }
    // What the general reader leaves: the result cell on the stack, without its node.
    *result = top->Value;
    StackPop(top, sizeof(ExprStackNode));
    return true;
}
