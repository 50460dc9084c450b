// "math.h" (full configuration only): the M_ constants and the maths functions over the
// interpreter's double. Most rows forward to the host; fabs and round are computed here, and
// frexp and modf store their second result through the program's pointer byte-wise. Domain
// and range errors are the host's results and errno, unchecked; the pointers of frexp and modf
// must be owned for the int or double stored (checked_arguments.h).
// Tested by tests/programs/library/math.c, math_constant.c (and math_absent.c for the
// integer-only build).
#ifndef TARVO_INTEGER_ONLY
#include <cmath>
#include <numbers>
#include "library/checked_arguments.h"
#include "library/constants.h"
#include "library/headers.h"
#include "library/host_call.h"

namespace {

NamedConstant<double> MathConstants[] = {
    {"M_E", std::numbers::e},
    {"M_LOG2E", std::numbers::log2e},
    {"M_LOG10E", std::numbers::log10e},
    {"M_LN2", std::numbers::ln2},
    {"M_LN10", std::numbers::ln10},
    {"M_PI", std::numbers::pi},
    {"M_PI_2", std::numbers::pi / 2},
    {"M_PI_4", std::numbers::pi / 4},
    {"M_1_PI", std::numbers::inv_pi},
    {"M_2_PI", 2 * std::numbers::inv_pi},
    {"M_2_SQRTPI", 2 * std::numbers::inv_sqrtpi},
    {"M_SQRT2", std::numbers::sqrt2},
    {"M_SQRT1_2", std::numbers::sqrt2 / 2},
};

// The C++ host headers overload the maths functions for every floating type; these pick double.
using Unary = double (*)(double);
using Binary = double (*)(double, double);
using Scale = double (*)(double, int);

void AbsoluteValue(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    ResultDouble(result, std::fabs(ArgDouble(args[0])));  // clears the sign of -0.0 too
}

// round(x): ceil(x - 0.5), so exact halves go toward negative infinity. A zero result takes
// the sign of x, as C's rounding functions have it (ceil(-0.5) alone would make round(0.0) -0.0).
void RoundHalfDown(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    double x = ArgDouble(args[0]);
    ResultDouble(result, std::copysign(std::ceil(x - 0.5), x));
}

// frexp(x, int *exponent)
void SplitExponent(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    int exponent;
    ResultDouble(result, std::frexp(ArgDouble(args[0]), &exponent));
    StoreInt(ArgPointer(args[1]), exponent);
}

// modf(x, double *integralPart)
void SplitIntegralPart(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    double integralPart;
    ResultDouble(result, std::modf(ArgDouble(args[0]), &integralPart));
    StoreValue(ArgPointer(args[1]), integralPart);
}

}  // namespace

void MathSetup() { DefineConstants(MathConstants, &DoubleType); }

const LibraryEntry MathFunctions[] = {
    {ForwardToHost<Unary(acos)>, "float acos(float);"},
    {ForwardToHost<Unary(asin)>, "float asin(float);"},
    {ForwardToHost<Unary(atan)>, "float atan(float);"},
    {ForwardToHost<Binary(atan2)>, "float atan2(float, float);"},
    {ForwardToHost<Unary(ceil)>, "float ceil(float);"},
    {ForwardToHost<Unary(cos)>, "float cos(float);"},
    {ForwardToHost<Unary(cosh)>, "float cosh(float);"},
    {ForwardToHost<Unary(exp)>, "float exp(float);"},
    {AbsoluteValue, "float fabs(float);"},
    {ForwardToHost<Unary(floor)>, "float floor(float);"},
    {ForwardToHost<Binary(fmod)>, "float fmod(float, float);"},
    {CheckedCall<SplitExponent, Owned<1, sizeof(int32_t), true>>, "float frexp(float, int *);"},
    {ForwardToHost<Scale(ldexp)>, "float ldexp(float, int);"},
    {ForwardToHost<Unary(log)>, "float log(float);"},
    {ForwardToHost<Unary(log10)>, "float log10(float);"},
    {CheckedCall<SplitIntegralPart, Owned<1, sizeof(double), true>>, "float modf(float, float *);"},
    {ForwardToHost<Binary(pow)>, "float pow(float,float);"},
    {RoundHalfDown, "float round(float);"},
    {ForwardToHost<Unary(sin)>, "float sin(float);"},
    {ForwardToHost<Unary(sinh)>, "float sinh(float);"},
    {ForwardToHost<Unary(sqrt)>, "float sqrt(float);"},
    {ForwardToHost<Unary(tan)>, "float tan(float);"},
    {ForwardToHost<Unary(tanh)>, "float tanh(float);"},
    {nullptr, nullptr},
};
#endif
