// The interactive loop: statements typed behind the prompt "tarvo> " (continuation lines
// "     > ") run as soon as they are complete. Every fatal error and every exit() of the
// interpreted program arrive here as an ExitPoint and the loop goes on with the next
// statement; only the end of the input ends it. Reading and releasing lines is the lexer's
// (token_stream). Tested by the program tests under tests/programs/interactive.
#include "core/pool.h"
#include "core/report.h"
#include "driver/platform.h"
#include "parser/parser.h"
#include "types/variables.h"

namespace {

// Where a statement began: after an error the interpreter is put back there, so a failure
// inside a called function leaves no dead frame behind (later definitions would go into it)
// and a failure inside a skipped part does not leave the prompt skipping. Only a statement that
// ends normally changes the mode for good (a top-level break;); the exit status is left as the
// error or exit() set it.
struct StatementStart {
    CallFrame *Frame;
    unsigned char *StackTop;
    unsigned char *FrameMark;
    ExecMode Mode;
};

StatementStart MarkStatementStart(const ParserCursor *cursor) {
    return StatementStart{TopFrame, Pool.HeapStackTop, Pool.FrameMark, cursor->CurrentMode};
}

// Fresh stack space is zero-filled when it is allocated, so cutting the stack back is enough.
void ReturnToStatementStart(const StatementStart &start, ParserCursor *cursor) {
    TopFrame = start.Frame;
    Pool.HeapStackTop = start.StackTop;
    Pool.FrameMark = start.FrameMark;
    cursor->CurrentMode = start.Mode;
}

// Runs statements until the input ends. A token that begins no statement is reported before
// the lines read so far are released, while the report can still look at it.
void RunStatements(ParserCursor *cursor, StatementStart *start) {
    StatementResult result;
    do {
        *start = MarkStatementStart(cursor);
        InteractiveExpectStatement();
        result = InterpretStatement(cursor, true);
        if (result == StatementAbsent)
            ReportParseError(cursor);
        InteractiveReleaseConsumed(cursor);
    } while (result == StatementParsed);
}

}  // namespace

void RunInteractive() {
    ConsolePrint("starting tarvo v2.1\n");
    ParserCursor cursor{};
    CursorInit(&cursor, nullptr, nullptr, EmptyString, true);
    StatementStart start = MarkStatementStart(&cursor);
    bool atEnd = false;
    while (!atEnd) {
        // The exit point of the interactive run: every error and exit() come back here.
        try {
            InteractiveReleaseAll(&cursor);
            RunStatements(&cursor, &start);
            atEnd = true;
        } catch (const ExitPoint &) {
            ReturnToStatementStart(start, &cursor);
        }
    }
    ConsolePrint("\n");
}
