// The double-op-number fast path (full configuration only): the cases that give a number and
// report nothing, computed in line by the collapse and first tried by DoubleInfixOperator
// (floating_operators.cpp), which does the rest. Tested in tests/unit/expression_test.cpp.
#pragma once
#ifndef TARVO_INTEGER_ONLY
#include <cstdint>
#include "core/data_access.h"
#include "expression/integer_operators.h"
#include "lexer/tokens.h"
#include "types/types.h"
#include "types/variables.h"

// A non-double numeric operand enters as its signed 32-bit reading.
inline double DoubleOperand(ValueCell *value) {
    return value->Type->Kind == KindDouble ? LoadValue<double>(value->Data) : static_cast<double>(IntegerOperand(value));
}

// IEEE arithmetic without checks: x / 0.0 is an infinity.
inline bool DoubleArithmetic(TokenCode op, double b, double t, double *result) {
    switch (op) {
    case TokenPlus: *result = b + t; return true;
    case TokenMinus: *result = b - t; return true;
    case TokenStar: *result = b * t; return true;
    case TokenSlash: *result = b / t; return true;
    default: return false;
    }
}

enum DoubleOutcome { DoubleDeclined, DoubleNumber, DoubleTruth };

// b op t with a double operand: arithmetic (a double), comparisons (an int truth) and
// assignments to an assignable double (stored here). Declines everything else, and operands
// that are not both numbers with one double.
inline DoubleOutcome DoubleInfixFast(TokenCode op, ValueCell *bottom, ValueCell *topOperand, double *number,
                                     int32_t *truth) {
    TypeKind bottomKind = bottom->Type->Kind;
    TypeKind topKind = topOperand->Type->Kind;
    if ((bottomKind != KindDouble && topKind != KindDouble) || !IsNumericKind(bottomKind) || !IsNumericKind(topKind))
        return DoubleDeclined;
    double b = DoubleOperand(bottom);
    double t = DoubleOperand(topOperand);
    if (DoubleArithmetic(op, b, t, number))
        return DoubleNumber;
    if (Comparison(op, b, t, truth))
        return DoubleTruth;
    if (!IsAssignmentToken(op) || bottomKind != KindDouble || !bottom->IsAssignable)
        return DoubleDeclined;
    if (op == TokenAssign)
        *number = t;
    else if (!DoubleArithmetic(CompoundArithmetic(op), b, t, number))
        return DoubleDeclined;
    StoreValue(bottom->Data, *number);
    return DoubleNumber;
}
#endif
