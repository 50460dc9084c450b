// The jump statements: break and continue, return and goto. Each runs by setting the cursor's
// mode only (ModeBreak, ModeContinue, ModeReturn, ModeGoto): the enclosing statements see the mode
// and pass what follows. Tested by the program tests under tests/programs/statements and
// tests/programs/calls.
#include "core/report.h"
#include "expression/call.h"
#include "expression/expression.h"
#include "expression/values.h"
#include "parser/parser.h"
#include "parser/statement_forms.h"
#include "types/types.h"
#include "types/variables.h"

// break-statement, continue-statement: the mode they set when they run.
StatementResult TransferStatement(ParserCursor *cursor, CursorPlace, TokenCode token, bool checkSemicolon) {
    if (cursor->CurrentMode == ModeExecute)
        cursor->CurrentMode = token == TokenKeywordBreak ? ModeBreak : ModeContinue;
    return EndWithSemicolon(cursor, checkSemicolon);
}

namespace {

// A text's top level has no frame and so no place for a result.
ValueCell *ResultSlotOfReturn(ParserCursor *cursor) {
    if (TopFrame == nullptr || TopFrame->ResultSlot == nullptr)
        ErrorAtCursor(cursor, "return outside of a function");
    return TopFrame->ResultSlot;
}

// A return that does not run, one without its ';' (a for's increment), or one from a function
// whose result is of no int kind.
[[gnu::noinline]] StatementResult OtherReturnStatement(ParserCursor *cursor, bool checkSemicolon) {
    ValueCell *value;
    if (cursor->CurrentMode != ModeExecute) {
        ExpressionParse(cursor, &value);
        return EndWithSemicolon(cursor, checkSemicolon);
    }
    ValueCell *resultSlot = ResultSlotOfReturn(cursor);
    bool hasValue = ExpressionParse(cursor, &value);
    if (resultSlot->Type->Kind != KindVoid) {
        if (!hasValue)
            ErrorAtCursor(cursor, "value required in return");
        StoreConverted(cursor, resultSlot, value, nullptr, 0);
        ValuePop(cursor, value);
    } else if (hasValue) {
        ErrorAtCursor(cursor, "value in return from a void function");
    }
    cursor->CurrentMode = ModeReturn;
    return EndWithSemicolon(cursor, checkSemicolon);
}

}  // namespace

// The commonest return, of an int kind's value, is read here; every other in OtherReturnStatement.
StatementResult RunReturnStatement(ParserCursor *cursor) {
    ValueCell *resultSlot = ResultSlotOfReturn(cursor);
    if (!IsIntegerKind(resultSlot->Type->Kind))
        return OtherReturnStatement(cursor, true);
    // A result that the reader gives as an int is stored without a cell, as an int argument is.
    ValueCell *value;
    int32_t number;
    bool isNumber = false;
    if (!ExpressionParseToInteger(cursor, &value, &number, &isNumber))
        ErrorAtCursor(cursor, "value required in return");
    if (isNumber) {
        StoreIntegerValue(resultSlot, number);
    } else {
        StoreConverted(cursor, resultSlot, value, nullptr, 0);
        ValuePop(cursor, value);
    }
    cursor->CurrentMode = ModeReturn;
    return EndWithSemicolon(cursor, true);
}

// return-statement: "return" [expression] ";"
StatementResult ReturnStatement(ParserCursor *cursor, CursorPlace, TokenCode, bool checkSemicolon) {
    if (cursor->CurrentMode != ModeExecute || !checkSemicolon)
        return OtherReturnStatement(cursor, checkSemicolon);
    return RunReturnStatement(cursor);
}

// goto-statement: "goto" identifier ";"   (the search for the label goes forward only)
StatementResult GotoStatement(ParserCursor *cursor, CursorPlace, TokenCode, bool checkSemicolon) {
    const unsigned char *bytes;
    if (ReadToken(cursor, &bytes, true) != TokenIdentifier)
        ErrorAtCursor(cursor, "identifier expected");
    if (cursor->CurrentMode == ModeExecute) {
        cursor->GotoLabel = NameInToken(bytes);
        cursor->CurrentMode = ModeGoto;
    }
    return EndWithSemicolon(cursor, checkSemicolon);
}
