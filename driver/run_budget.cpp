// The run step budget (run_budget.h): the report when it is used up.
#include "driver/run_budget.h"
#include "core/report.h"

int64_t RunStepBudget;

void RunStepBudgetExhausted(ParserCursor *cursor) { ErrorAtCursor(cursor, "run step budget exhausted"); }
