// The stops at loop passes and calls (run_budget.h): setting them and the two reports.
#include "driver/run_budget.h"
#include "core/report.h"
#include "driver/interrupts.h"

std::atomic<int64_t> RunStepsToStop;

namespace {

std::atomic<bool> InterruptRaised;
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

// With 3 steps, CountRunStep stores 2, then 1, and the third pass or call stores 0 and stops the
// run.
void SetRunStepBudget(int64_t steps) { RunStepsToStop.store(steps, std::memory_order_relaxed); }

void RaiseRunInterrupt() {
    InterruptRaised.store(true, std::memory_order_relaxed);
    // A count of 1 sends the next CountRunStep into RunStepStop, which tells an interrupt from a
    // spent budget by the flag.
    RunStepsToStop.store(1, std::memory_order_relaxed);
}

bool RunInterruptWaiting() { return InterruptRaised.load(std::memory_order_relaxed); }

bool TakeRunInterrupt() {
    // With no interrupt waiting, the count is left alone, so a step budget keeps running.
    if (!InterruptRaised.exchange(false, std::memory_order_relaxed))
        return false;
    RunStepsToStop.store(0, std::memory_order_relaxed);
    return true;
}

void RunStepStop(ParserCursor *cursor) {
    if (TakeRunInterrupt())
        ReportInterrupt(cursor);
    ErrorAtCursor(cursor, "run step budget exhausted");
}
