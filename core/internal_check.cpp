// Reports a failed internal consistency check and stops the process.
#include <cstdio>
#include <cstdlib>
#include "core/internal_check.h"

void InternalCheckFailed(const char *condition, const char *unit) {
    std::fflush(stdout);
    std::fprintf(stderr, "tarvo: %s: internal check failed: %s\n", unit, condition);
    std::abort();
}
