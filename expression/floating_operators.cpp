// Operators with a double operand (full configuration only): IEEE arithmetic without checks
// (x / 0.0 is an infinity), comparisons, the simple and compound assignments, and "++"/"--" as
// floating steps. A non-double numeric operand enters as its signed 32-bit reading.
// Tested in tests/unit/expression_test.cpp.
#ifndef TARVO_INTEGER_ONLY
#include "core/data_access.h"
#include "core/report.h"
#include "expression/floating_fast.h"
#include "expression/integer_operators.h"
#include "expression/operator_classes.h"
#include "expression/values.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// A double destination takes the 8 bytes; an integer one the value as an assignment converts
// it (truncated toward zero, narrowed to the destination's width).
void StoreDouble(ParserCursor *cursor, ValueCell *destination, double value) {
    if (destination->Type->Kind == KindDouble) {
        AssignDouble(cursor, destination, value);
        return;
    }
    if (!destination->IsAssignable)
        ErrorAtCursor(cursor, "can't assign to this");
    unsigned char bytes[sizeof(double)];
    StoreValue(bytes, value);
    ValueCell source{};
    source.Type = &DoubleType;
    source.Data = bytes;
    AssignValue(cursor, destination, &source, true, nullptr, 0, false);
}

}  // namespace

void DoublePrefixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand) {
    double x = LoadValue<double>(operand->Data);
    if (op == TokenPlus)
        PushDoubleResult(cursor, top, x);
    else if (op == TokenMinus)
        PushDoubleResult(cursor, top, -x);
    else if (IsStepToken(op))
        PushDoubleResult(cursor, top, AssignDouble(cursor, operand, x + StepOf(op)));
    else
        InvalidOperation(cursor);
}

void DoublePostfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand) {
    double x = LoadValue<double>(operand->Data);
    AssignDouble(cursor, operand, x + StepOf(op));
    PushDoubleResult(cursor, top, x);
}

void DoubleInfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *bottom,
                         ValueCell *topOperand) {
    double result;
    int32_t truth;
    switch (DoubleInfixFast(op, bottom, topOperand, &result, &truth)) {
    case DoubleNumber:
        return PushDoubleResult(cursor, top, result);
    case DoubleTruth:
        return PushIntResult(cursor, top, truth);
    default:
        break;
    }
    // What is left: assignments to destinations that are not assignable doubles.
    double t = DoubleOperand(topOperand);
    if (op == TokenAssign)
        result = t;
    else if (!IsAssignmentToken(op) || !DoubleArithmetic(CompoundArithmetic(op), DoubleOperand(bottom), t, &result))
        InvalidOperation(cursor);
    StoreDouble(cursor, bottom, result);
    PushDoubleResult(cursor, top, result);
}
#endif
