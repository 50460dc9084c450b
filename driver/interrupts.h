// Ctrl-C in interactive mode: the running statement stops at its next loop pass or call with the
// report "interrupted" (run_budget.h), and at the prompt the input typed so far is dropped. In
// run and script mode nothing is caught, so Ctrl-C ends the process.
// Tested by tests/terminal/interrupted_session.sh under a pseudo-terminal.
#pragma once

// Installs the SIGINT handler for the rest of the run; called on the thread that interprets.
void CatchInterrupts();

struct ParserCursor;

// Reports "interrupted" at the cursor, where the statement stopped (from CountRunStep).
[[noreturn]] void ReportInterrupt(ParserCursor *cursor);

// For the line readers: when an interrupt cut the read short, drops what was typed and returns
// to the interactive loop (ExitStatus unchanged); otherwise returns.
void AbandonInputIfInterrupted();
