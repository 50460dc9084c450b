// The run step budget: off when zero, and a report once the set number of steps is used up.
#include <gtest/gtest.h>
#include <cstdio>
#include "core/report.h"
#include "driver/platform.h"
#include "driver/run_budget.h"

namespace {

TEST(RunStepBudgetTest, EndsTheRunWhenUsedUpAndNeverWhenUnset) {
    FILE *saved = ConsoleStream;
    ConsoleStream = std::tmpfile();
    RunStepBudget = 0;
    for (int i = 0; i < 1000; i++)
        CountRunStep(nullptr);
    RunStepBudget = 3;
    CountRunStep(nullptr);
    CountRunStep(nullptr);
    EXPECT_THROW(CountRunStep(nullptr), ExitPoint);
    RunStepBudget = 0;
    std::fclose(ConsoleStream);
    ConsoleStream = saved;
}

}  // namespace
