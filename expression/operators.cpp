// Applying one prefix, postfix or infix operator to operands the expression stack has already
// evaluated: the dispatch by operand class, the integer rules with their errors, the
// conditional operator, assignment of non-numbers and the cast. Pointer and address operators
// are in pointer_operators.cpp, floating ones in floating_operators.cpp; the collapse
// (expression.cpp) takes the common int-op-int cases inline before coming here.
// Operands stay on the stack while an operator runs; it pushes its one result above them
// (stack_layout.h). Tested in tests/unit/expression_test.cpp and tests/programs/expressions.
#include "expression/operators.h"
#include "core/data_access.h"
#include "core/report.h"
#include "expression/integer_operators.h"
#include "expression/operator_classes.h"
#include "expression/stack_layout.h"
#include "expression/values.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

[[noreturn]] void ArithmeticError(ParserCursor *cursor, TokenCode op, int32_t divisor) {
    if ((op == TokenSlash || op == TokenPercent) && divisor == 0)
        ErrorAtCursor(cursor, "division by zero");
    InvalidOperation(cursor);
}

void IntegerPrefixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand) {
    int32_t n = ReadInteger(operand);
    int32_t result;
    if (IsStepToken(op))
        result = AssignInteger(cursor, operand, WrapAdd(n, StepOf(op)), false);
    else if (!IntegerPrefixArithmetic(op, n, &result))
        InvalidOperation(cursor);
    PushIntResult(cursor, top, result);
}

void IntegerInfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *bottom,
                          ValueCell *topOperand) {
    int32_t b = ReadInteger(bottom);
    int32_t t = ReadInteger(topOperand);
    int32_t result = t;
    if (!IsAssignmentToken(op)) {
        if (!IntegerArithmetic(op, b, t, &result))
            ArithmeticError(cursor, op, t);
    } else {
        TokenCode arithmetic = CompoundArithmetic(op);
        if (arithmetic != TokenNone && !IntegerArithmetic(arithmetic, b, t, &result))
            ArithmeticError(cursor, arithmetic, t);
        AssignInteger(cursor, bottom, result, false);
    }
    PushIntResult(cursor, top, result);
}

// cast: a new value of the held type, converted from the operand with pointer coercion.
void PushCast(ParserCursor *cursor, ExprStackNode **top, ValueCell *typeValue, ValueCell *operand) {
    auto *type = reinterpret_cast<TypeDesc *>(LoadPointer(typeValue->Data));
    ValueCell *result = PushNewValueOfType(cursor, top, type);
    AssignValue(cursor, result, operand, true, nullptr, 0, true);
}

}  // namespace

void InvalidOperation(ParserCursor *cursor) { ErrorAtCursor(cursor, "invalid operation"); }

int32_t SizeOfOperand(ValueCell *operand) {
    if (operand->Type->Kind == KindTypeName) {
        auto *type = reinterpret_cast<TypeDesc *>(LoadPointer(operand->Data));
        return SizeOfType(type, type->ElementCount, true);
    }
    return SizeOfValue(operand, true);
}

void ExpressionPrefixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand) {
    TypeKind kind = operand->Type->Kind;
    if (op == TokenAmpersand)
        PushAddressOf(cursor, top, operand);
    else if (op == TokenStar)
        PushContentsOf(cursor, top, operand);
    else if (op == TokenSizeof)
        PushIntResult(cursor, top, SizeOfOperand(operand));
#ifndef TARVO_INTEGER_ONLY
    else if (kind == KindDouble)
        DoublePrefixOperator(cursor, top, op, operand);
#endif
    else if (IsIntegerKind(kind))
        IntegerPrefixOperator(cursor, top, op, operand);
    else if (kind == KindPointer)
        PointerPrefixOperator(cursor, top, op, operand);
    else
        InvalidOperation(cursor);
}

void ExpressionPostfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand) {
    TypeKind kind = operand->Type->Kind;
    if (!IsStepToken(op))
        InvalidOperation(cursor);
#ifndef TARVO_INTEGER_ONLY
    if (kind == KindDouble)
        return DoublePostfixOperator(cursor, top, op, operand);
#endif
    if (IsIntegerKind(kind))
        PushIntResult(cursor, top, AssignInteger(cursor, operand, WrapAdd(ReadInteger(operand), StepOf(op)), true));
    else if (kind == KindPointer)
        PointerPostfixOperator(cursor, top, op, operand);
    else
        InvalidOperation(cursor);
}

void ExpressionInfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *bottom,
                             ValueCell *topOperand) {
    if (bottom == nullptr || topOperand == nullptr)
        ErrorAtCursor(cursor, "invalid expression");
    if (op == TokenOpenSquare)
        return PushIndexed(cursor, top, bottom, topOperand);
    if (op == TokenQuestion)
        return ApplyQuestionMark(cursor, top, topOperand, bottom);
    if (op == TokenColon)
        return ApplyColon(cursor, top, topOperand, bottom);
    TypeKind bottomKind = bottom->Type->Kind;
    TypeKind topKind = topOperand->Type->Kind;
    if (IsNumericKind(bottomKind) && IsNumericKind(topKind)) {
#ifndef TARVO_INTEGER_ONLY
        if (bottomKind == KindDouble || topKind == KindDouble)
            return DoubleInfixOperator(cursor, top, op, bottom, topOperand);
#endif
        return IntegerInfixOperator(cursor, top, op, bottom, topOperand);
    }
    if (bottomKind == KindPointer && IsNumericKind(topKind))
        return PointerNumberOperator(cursor, top, op, bottom, topOperand);
    if (bottomKind == KindPointer && topKind == KindPointer && op != TokenAssign)
        return PointerPairOperator(cursor, top, op, bottom, topOperand);
    if (op == TokenAssign) {
        AssignValue(cursor, bottom, topOperand, false, nullptr, 0, false);
        return PushGivenBack(cursor, top, bottom);
    }
    if (op == TokenCast)
        return PushCast(cursor, top, bottom, topOperand);
    InvalidOperation(cursor);
}

// The result of "?" is a copy of the value after it when the condition holds, else a void value
// that tells ":" to take the value after it. Neither is an lvalue, as in C.
void ApplyQuestionMark(ParserCursor *cursor, ExprStackNode **top, ValueCell *afterQuestion, ValueCell *condition) {
    if (!IsNumericKind(condition->Type->Kind))
        ErrorAtCursor(cursor, "first argument to '?' should be a number");
    if (ReadInteger(condition) != 0)
        PushResultCopy(cursor, top, afterQuestion);
    else
        PushNewValueOfType(cursor, top, &VoidType);
}

void ApplyColon(ParserCursor *cursor, ExprStackNode **top, ValueCell *afterColon, ValueCell *questionResult) {
    PushResultCopy(cursor, top, questionResult->Type->Kind == KindVoid ? afterColon : questionResult);
}
