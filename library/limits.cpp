// "limits.h": the limits of tarvo's own integer types, not the host's: char is an unsigned
// 8-bit type, short 16 bits, int and long 32 bits. Constants the program reads and cannot
// assign; each has the type C gives it. No functions. Tested by tests/programs/library/limits.c.
#include <cstdint>
#include "library/constants.h"
#include "library/headers.h"

namespace {

IntConstant IntLimits[] = {
    {"CHAR_BIT", 8},           {"CHAR_MIN", 0},          {"CHAR_MAX", 255},     {"UCHAR_MAX", 255},
    {"SCHAR_MIN", -128},       {"SCHAR_MAX", 127},       {"SHRT_MIN", -32768},  {"SHRT_MAX", 32767},
    {"USHRT_MAX", 65535},      {"INT_MIN", INT32_MIN},   {"INT_MAX", INT32_MAX},
};
IntConstant LongLimits[] = {{"LONG_MIN", INT32_MIN}, {"LONG_MAX", INT32_MAX}};
NamedConstant<uint32_t> UnsignedIntLimits[] = {{"UINT_MAX", UINT32_MAX}};
NamedConstant<uint32_t> UnsignedLongLimits[] = {{"ULONG_MAX", UINT32_MAX}};

}  // namespace

void LimitsSetup() {
    DefineConstants(IntLimits, &IntType);
    DefineConstants(LongLimits, &LongType);
    DefineConstants(UnsignedIntLimits, &UnsignedIntType);
    DefineConstants(UnsignedLongLimits, &UnsignedLongType);
}
