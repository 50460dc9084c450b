// "stdbool.h": true, false and __bool_true_false_are_defined as int constants; the header's
// set-up text makes bool an int. No functions. Tested by tests/programs/library/stdbool.c.
#include <cstdint>
#include "library/headers.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

int32_t TrueValue = 1;   // also the storage of __bool_true_false_are_defined
int32_t FalseValue = 0;

}  // namespace

void StdboolSetup() {
    VarDefineOver(nullptr, "true", &IntType, &TrueValue, false);
    VarDefineOver(nullptr, "false", &IntType, &FalseValue, false);
    VarDefineOver(nullptr, "__bool_true_false_are_defined", &IntType, &TrueValue, false);
}
