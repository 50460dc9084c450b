// switch and its case and default labels. A switch reached in ModeExecute reads its body in
// ModeCaseSearch until a case of equal value or any default turns execution on; there is no
// table of labels and no check for duplicate values (the first equal one met wins).
// Tested by the program tests under tests/programs/statements.
#include "driver/errors.h"
#include "expression/expression.h"
#include "parser/parser.h"
#include "parser/statement_forms.h"

// switch-statement: "switch" "(" expression ")" block
// ModeReturn, ModeContinue and ModeGoto set inside the body act on the enclosing statements.
void InterpretSwitch(ParserCursor *cursor) {
    ExpectToken(cursor, TokenOpenParen, "'(' expected");
    int32_t value = ParseIntegerExpression(cursor);
    ExpectToken(cursor, TokenCloseParen, "')' expected");
    if (GetToken(cursor, nullptr, false) != TokenOpenBrace)
        ErrorAtCursor(cursor, "'{' expected");
    ExecMode outer = cursor->CurrentMode;
    int32_t outerCaseValue = cursor->CaseValue;
    if (outer == ModeExecute) {
        cursor->CurrentMode = ModeCaseSearch;
        cursor->CaseValue = value;
        InterpretBlock(cursor, true, true);
        if (cursor->CurrentMode == ModeBreak || cursor->CurrentMode == ModeCaseSearch)
            cursor->CurrentMode = ModeExecute;
    } else {
        InterpretBlock(cursor, true, false);
    }
    cursor->CaseValue = outerCaseValue;
}

// case-label: "case" expression ":"
// While searching, the expression is evaluated (side effects included); in ModeExecute it is
// evaluated too, and execution falls through the label.
void InterpretCase(ParserCursor *cursor) {
    bool searching = cursor->CurrentMode == ModeCaseSearch;
    if (searching)
        cursor->CurrentMode = ModeExecute;
    int32_t value = ParseIntegerExpression(cursor);
    if (searching)
        cursor->CurrentMode = ModeCaseSearch;
    ExpectToken(cursor, TokenColon, "':' expected");
    if (searching && value == cursor->CaseValue)
        cursor->CurrentMode = ModeExecute;
}

// default-label: "default" ":"   (taken as soon as a search reaches it)
void InterpretDefault(ParserCursor *cursor) {
    ExpectToken(cursor, TokenColon, "':' expected");
    if (cursor->CurrentMode == ModeCaseSearch)
        cursor->CurrentMode = ModeExecute;
}
