// Internal consistency checks: a failed check means the interpreter itself is wrong, not the
// interpreted program. It prints the condition's text and the unit that holds it, then aborts.
#pragma once

[[noreturn]] void InternalCheckFailed(const char *condition, const char *unit);

#define INTERNAL_CHECK(unit, condition) \
    ((condition) ? (void)0 : InternalCheckFailed(#condition, unit))
