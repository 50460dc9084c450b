// The loops while, do and for. A loop runs again by putting the cursor back to a saved place
// (CursorReturnTo keeps the mode, so a break or continue set inside the body survives the
// jump back) and reading the same tokens once more; the last pass, whose condition is false,
// parses the body in ModeSkip, which leaves the cursor behind it. Positions live only while
// the loop runs. Tested by the program tests under tests/programs/statements.
#include "core/report.h"
#include "driver/run_budget.h"
#include "expression/expression.h"
#include "parser/parser.h"
#include "parser/statement_forms.h"

namespace {

// A statement that must be there: the body of a loop, the initialisation of a for.
void RequireStatement(ParserCursor *cursor, StatementResult result) {
    if (result != StatementParsed)
        ErrorAtCursor(cursor, "statement expected");
}

// A for condition: an empty one is true in every mode.
bool ReadForCondition(ParserCursor *cursor) {
    if (GetToken(cursor, nullptr, false) == TokenSemicolon)
        return true;
    return ParseIntegerExpression(cursor) != 0;
}

// Ends a break or continue that belongs to this loop: execution goes on after the loop (or
// with the next pass). When the loop was reached in that very mode, the transfer belongs to an
// enclosing statement and is handed on. A loop entered through a case or label search thus
// runs on after its own break instead of searching again.
void EndTransfer(ParserCursor *cursor, ExecMode outer, ExecMode transfer) {
    if (cursor->CurrentMode == transfer && outer != transfer)
        cursor->CurrentMode = ModeExecute;
}

}  // namespace

// while-statement: "while" "(" expression ")" statement
void InterpretWhile(ParserCursor *cursor) {
    ExecMode outer = cursor->CurrentMode;
    ExpectToken(cursor, TokenOpenParen, "'(' expected");
    CursorPlace conditionAt = CursorPlaceOf(cursor);
    bool condition;
    do {
        CountRunStep(cursor);
        CursorReturnTo(cursor, conditionAt);
        condition = ParseIntegerExpression(cursor) != 0;
        ExpectToken(cursor, TokenCloseParen, "')' expected");
        RequireStatement(cursor, InterpretLoopBody(cursor, condition));
        EndTransfer(cursor, outer, ModeContinue);
    } while (cursor->CurrentMode == ModeExecute && condition);
    EndTransfer(cursor, outer, ModeBreak);
}

// do-statement: "do" statement "while" "(" expression ")" ";"
// The body is read in the current mode on its first pass, so a search goes on into it.
void InterpretDo(ParserCursor *cursor) {
    ExecMode outer = cursor->CurrentMode;
    CursorPlace bodyAt = CursorPlaceOf(cursor);
    bool condition;
    do {
        CountRunStep(cursor);
        CursorReturnTo(cursor, bodyAt);
        RequireStatement(cursor, InterpretStatement(cursor, true));
        EndTransfer(cursor, outer, ModeContinue);
        ExpectToken(cursor, TokenKeywordWhile, "'while' expected");
        ExpectToken(cursor, TokenOpenParen, "'(' expected");
        condition = ParseIntegerExpression(cursor) != 0;
        ExpectToken(cursor, TokenCloseParen, "')' expected");
    } while (condition && cursor->CurrentMode == ModeExecute);
    EndTransfer(cursor, outer, ModeBreak);
}

// for-statement: "for" "(" statement [expression] ";" [expression] ")" statement
// The initialisation is a whole statement with its ';' (an expression, a declaration whose
// variable stays defined after the loop, or the empty statement). The increment is parsed
// without running on the first pass; with an empty condition the body is read in the current
// mode on its first pass, so a search goes on into for (;;) bodies only.
void InterpretFor(ParserCursor *cursor) {
    ExecMode outer = cursor->CurrentMode;
    ExpectToken(cursor, TokenOpenParen, "'(' expected");
    RequireStatement(cursor, InterpretStatement(cursor, true));
    CursorPlace conditionAt = CursorPlaceOf(cursor);
    bool condition = ReadForCondition(cursor);
    ExpectToken(cursor, TokenSemicolon, "';' expected");
    CursorPlace incrementAt = CursorPlaceOf(cursor);
    InterpretStatementIf(cursor, false, false);
    ExpectToken(cursor, TokenCloseParen, "')' expected");
    CursorPlace bodyAt = CursorPlaceOf(cursor);
    RequireStatement(cursor, InterpretStatementIf(cursor, condition, true));
    EndTransfer(cursor, outer, ModeContinue);
    CursorPlace endAt = CursorPlaceOf(cursor);
    while (condition && cursor->CurrentMode == ModeExecute) {
        CountRunStep(cursor);
        CursorReturnTo(cursor, incrementAt);
        InterpretStatement(cursor, false);
        CursorReturnTo(cursor, conditionAt);
        condition = ReadForCondition(cursor);
        if (!condition)
            break;
        CursorReturnTo(cursor, bodyAt);
        InterpretStatement(cursor, true);
        EndTransfer(cursor, outer, ModeContinue);
    }
    EndTransfer(cursor, outer, ModeBreak);
    CursorReturnTo(cursor, endAt);
}
