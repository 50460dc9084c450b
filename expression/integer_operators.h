// The int-op-int fast path: every operand of an integer kind is read as a signed 32-bit number
// and every result is an int, computed in two's complement without C++ overflow. The collapse
// calls these inline and falls back to the out-of-line operator routines (operators.cpp) when
// they decline: other operand classes, non-lvalue destinations, division by zero, and every
// error, which is reported there. Tested in tests/unit/expression_test.cpp.
#pragma once
#include <cstdint>
#include "core/data_access.h"
#include "expression/values.h"
#include "lexer/tokens.h"
#include "types/types.h"
#include "types/variables.h"

// ReadInteger with the commonest kinds in line. Always in line: left to itself the compiler
// kept it out of line in readers as hot as the call forms.
[[gnu::always_inline]] inline int32_t IntegerOperand(ValueCell *value) {
    int32_t common;
    return LoadCommonInteger(value->Type->Kind, value->Data, &common) ? common : ReadInteger(value);
}

inline bool IsAssignmentToken(TokenCode op) { return op >= TokenAssign && op <= TokenCaretAssign; }

// The operator that a compound assignment applies: "+=" applies "+"; "=" applies none.
inline TokenCode CompoundArithmetic(TokenCode op) {
    static constexpr TokenCode applied[] = {TokenNone,    TokenPlus,      TokenMinus,      TokenStar,
                                            TokenSlash,   TokenPercent,   TokenShiftLeft,  TokenShiftRight,
                                            TokenAmpersand, TokenBar,     TokenCaret};
    static_assert(sizeof applied == TokenCaretAssign - TokenAssign + 1);
    return applied[op - TokenAssign];
}

// The most negative int divided by -1 is itself (remainder 0); the host would trap.
inline int32_t IntegerQuotient(int32_t b, int32_t t) { return t == -1 ? WrapNeg(b) : b / t; }
inline int32_t IntegerRemainder(int32_t b, int32_t t) { return t == -1 ? 0 : b % t; }

// The six comparisons, 1 or 0, for ints (signed, also for unsigned kinds) and doubles (false
// with a NaN, but for "!="); false for any other operator.
template <class Number>
inline bool Comparison(TokenCode op, Number b, Number t, int32_t *result) {
    switch (op) {
    case TokenEqualEqual: *result = b == t; return true;
    case TokenNotEqual: *result = b != t; return true;
    case TokenLess: *result = b < t; return true;
    case TokenGreater: *result = b > t; return true;
    case TokenLessEqual: *result = b <= t; return true;
    case TokenGreaterEqual: *result = b >= t; return true;
    default: return false;
    }
}

// b op t for the operators that only compute; false for any other operator and for a division
// or remainder by zero.
[[gnu::always_inline]] inline bool IntegerArithmetic(TokenCode op, int32_t b, int32_t t, int32_t *result) {
    switch (op) {
    case TokenPlus: *result = WrapAdd(b, t); return true;
    case TokenMinus: *result = WrapSub(b, t); return true;
    case TokenStar: *result = WrapMul(b, t); return true;
    case TokenSlash:
    case TokenPercent:
        if (t == 0)
            return false;
        *result = op == TokenSlash ? IntegerQuotient(b, t) : IntegerRemainder(b, t);
        return true;
    case TokenShiftLeft: *result = WrapInt(uint32_t(b) << (uint32_t(t) & 31)); return true;
    case TokenShiftRight: *result = b >> (uint32_t(t) & 31); return true;  // arithmetic, also for unsigned kinds
    case TokenAmpersand: *result = b & t; return true;
    case TokenBar: *result = b | t; return true;
    case TokenCaret: *result = b ^ t; return true;
    case TokenLogicalAnd: *result = b != 0 && t != 0; return true;
    case TokenLogicalOr: *result = b != 0 || t != 0; return true;
    // Each comparison with its operator known, so that the two switches fold into one.
    case TokenEqualEqual: return Comparison(TokenEqualEqual, b, t, result);
    case TokenNotEqual: return Comparison(TokenNotEqual, b, t, result);
    case TokenLess: return Comparison(TokenLess, b, t, result);
    case TokenGreater: return Comparison(TokenGreater, b, t, result);
    case TokenLessEqual: return Comparison(TokenLessEqual, b, t, result);
    case TokenGreaterEqual: return Comparison(TokenGreaterEqual, b, t, result);
    default: return false;
    }
}

// The int result of a prefix operator that only computes ("+", "-", "!", "~").
inline bool IntegerPrefixArithmetic(TokenCode op, int32_t n, int32_t *result) {
    switch (op) {
    case TokenPlus: *result = n; return true;
    case TokenMinus: *result = WrapNeg(n); return true;
    case TokenNot: *result = n == 0; return true;
    case TokenTilde: *result = ~n; return true;
    default: return false;
    }
}

inline bool IsStepToken(TokenCode op) { return op == TokenPlusPlus || op == TokenMinusMinus; }
inline int32_t StepOf(TokenCode op) { return op == TokenPlusPlus ? 1 : -1; }

// B op T on two integer operands; the assignment forms store into B (narrowed to its width)
// and give the value before narrowing.
inline bool IntegerInfixFast(ParserCursor *cursor, TokenCode op, ValueCell *bottom, ValueCell *topOperand,
                             int32_t *result) {
    if (!IsIntegerKind(bottom->Type->Kind) || !IsIntegerKind(topOperand->Type->Kind))
        return false;
    int32_t t = IntegerOperand(topOperand);
    if (!IsAssignmentToken(op))
        return IntegerArithmetic(op, IntegerOperand(bottom), t, result);
    if (!bottom->IsAssignable)
        return false;
    if (op != TokenAssign && !IntegerArithmetic(CompoundArithmetic(op), IntegerOperand(bottom), t, &t))
        return false;
    *result = AssignInteger(cursor, bottom, t, false);
    return true;
}

// A prefix operator on an integer operand; "++" and "--" store the stepped value.
inline bool IntegerPrefixFast(ParserCursor *cursor, TokenCode op, ValueCell *operand, int32_t *result) {
    if (!IsIntegerKind(operand->Type->Kind))
        return false;
    int32_t n = IntegerOperand(operand);
    if (!IsStepToken(op))
        return IntegerPrefixArithmetic(op, n, result);
    if (!operand->IsAssignable)
        return false;
    *result = AssignInteger(cursor, operand, WrapAdd(n, StepOf(op)), false);
    return true;
}

// Postfix "++" or "--" on an integer lvalue: the old value.
inline bool IntegerPostfixFast(ParserCursor *cursor, TokenCode op, ValueCell *operand, int32_t *result) {
    if (!IsIntegerKind(operand->Type->Kind) || !operand->IsAssignable || !IsStepToken(op))
        return false;
    *result = AssignInteger(cursor, operand, WrapAdd(IntegerOperand(operand), StepOf(op)), true);
    return true;
}
