// An optional limit on how long an interpreted program may run, counted in loop passes and
// calls. It is off (zero) in the interpreter binaries; the fuzzing harness sets it so that every
// input finishes quickly. Counting costs one compare while it is off.
// Tested by tests/unit/run_budget_test.cpp.
#pragma once
#include <cstdint>

struct ParserCursor;

// Loop passes and calls still allowed; 0 means no limit.
extern int64_t RunStepBudget;

// Reports "run step budget exhausted" at the cursor (status 1).
[[noreturn]] void RunStepBudgetExhausted(ParserCursor *cursor);

// Called at every loop pass and every call of an interpreted function or macro.
inline void CountRunStep(ParserCursor *cursor) {
    if (__builtin_expect(RunStepBudget != 0, 0) && --RunStepBudget == 0)
        RunStepBudgetExhausted(cursor);
}
