// "stdint.h": only the exact-width types tarvo holds (its set-up text makes int16_t a short,
// uint16_t an unsigned short, int32_t an int, uint32_t an unsigned int and uint8_t a char, which
// is unsigned here) and their limits. int8_t, int64_t, uint64_t and intptr_t stay undefined, so
// a program using one is told so instead of getting a wrong width. No functions. Tested by
// tests/programs/library/stdint.c and stdint_absent.c.
#include <cstdint>
#include "library/constants.h"
#include "library/headers.h"

namespace {

IntConstant IntLimits[] = {
    {"INT16_MIN", INT16_MIN}, {"INT16_MAX", INT16_MAX}, {"UINT16_MAX", UINT16_MAX},
    {"INT32_MIN", INT32_MIN}, {"INT32_MAX", INT32_MAX}, {"UINT8_MAX", UINT8_MAX},
};
NamedConstant<uint32_t> UnsignedIntLimits[] = {{"UINT32_MAX", UINT32_MAX}};

}  // namespace

void StdintSetup() {
    DefineConstants(IntLimits, &IntType);
    DefineConstants(UnsignedIntLimits, &UnsignedIntType);
}
