// The stops at loop passes and calls: the budget is off when zero and reports once the set number
// of steps is used up; a raised interrupt is reported at the next step, once, unless a line
// reader took it back first.
#include <gtest/gtest.h>
#include <cstdio>
#include "core/report.h"
#include "driver/platform.h"
#include "driver/run_budget.h"

namespace {

class RunStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        Saved = ConsoleStream;
        ConsoleStream = std::tmpfile();
    }
    void TearDown() override {
        SetRunStepBudget(0);
        TakeRunInterrupt();
        std::fclose(ConsoleStream);
        ConsoleStream = Saved;
    }
    // What the reports wrote so far.
    std::string Written() {
        std::string text;
        std::rewind(ConsoleStream);
        for (int c; (c = std::fgetc(ConsoleStream)) != EOF;)
            text.push_back(static_cast<char>(c));
        return text;
    }
    FILE *Saved = nullptr;
};

TEST_F(RunStepTest, BudgetEndsTheRunWhenUsedUpAndNeverWhenUnset) {
    SetRunStepBudget(0);
    for (int i = 0; i < 1000; i++)
        CountRunStep(nullptr);
    EXPECT_EQ(RunStepsToStop.load(), 0);
    SetRunStepBudget(3);
    CountRunStep(nullptr);
    CountRunStep(nullptr);
    EXPECT_THROW(CountRunStep(nullptr), ExitPoint);
    EXPECT_EQ(RunStepsToStop.load(), 0);  // used up: off again
    EXPECT_EQ(Written(), "run step budget exhausted\n");
}

TEST_F(RunStepTest, InterruptIsReportedOnceAtTheNextStep) {
    RaiseRunInterrupt();
    EXPECT_THROW(CountRunStep(nullptr), ExitPoint);
    CountRunStep(nullptr);
    EXPECT_EQ(Written(), "interrupted\n");
    RaiseRunInterrupt();
    EXPECT_TRUE(TakeRunInterrupt());
    EXPECT_FALSE(TakeRunInterrupt());
    CountRunStep(nullptr);  // taken back: nothing to report
}

TEST_F(RunStepTest, InterruptStopsAtTheNextStepAlsoWhileTheBudgetCounts) {
    SetRunStepBudget(100);
    CountRunStep(nullptr);
    RaiseRunInterrupt();
    EXPECT_THROW(CountRunStep(nullptr), ExitPoint);
    EXPECT_FALSE(RunInterruptWaiting());
    EXPECT_EQ(Written(), "interrupted\n");
}

}  // namespace
