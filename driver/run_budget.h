// Where loop passes and calls stop to look: an optional limit on how long an interpreted program
// may run, counted in loop passes and calls (off in the interpreter binaries; the fuzzing harness
// sets it so that every input finishes quickly), and the interrupt that Ctrl-C raises in
// interactive mode. While neither is asked for, a pass or a call costs one load and compare.
// Tested by tests/unit/run_budget_test.cpp.
#pragma once
#include <atomic>
#include <cstdint>

struct ParserCursor;

// Loop passes and calls until the next stop; 0 means none is due. The budget counts it down; an
// interrupt sets it to 1. Atomic and lock-free, so a signal handler may set it whichever thread
// it runs on.
extern std::atomic<int64_t> RunStepsToStop;
static_assert(std::atomic<int64_t>::is_always_lock_free);

// Loop passes and calls still allowed from now on; 0 means no limit. Only the in-process fuzzing
// harness sets it; an interrupt ends its count.
void SetRunStepBudget(int64_t steps);

// The next loop pass or call reports "interrupted". Safe in a signal handler.
void RaiseRunInterrupt();
bool RunInterruptWaiting();
// Takes back an interrupt that waits, and the stop it asked for; true when there was one.
bool TakeRunInterrupt();

// The stop that is due: "interrupted" when an interrupt waits, else "run step budget exhausted",
// reported at the cursor.
[[noreturn]] void RunStepStop(ParserCursor *cursor);

// Called at every loop pass and every call of an interpreted function or macro.
inline void CountRunStep(ParserCursor *cursor) {
    int64_t left = RunStepsToStop.load(std::memory_order_relaxed);
    if (left != 0) [[unlikely]] {
        RunStepsToStop.store(left - 1, std::memory_order_relaxed);
        if (left == 1)
            RunStepStop(cursor);
    }
}
