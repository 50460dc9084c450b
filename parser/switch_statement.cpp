// switch and its case and default labels. A switch reached in ModeExecute reads its body in
// ModeCaseSearch until a case of equal value or any default turns execution on; there is no
// table of labels and no check for duplicate values (the first equal one met wins).
// Tested by the program tests under tests/programs/statements.
#include "core/data_access.h"
#include "driver/errors.h"
#include "expression/expression.h"
#include "parser/parser.h"
#include "parser/statement_forms.h"
#include "types/types.h"
#include "types/variables.h"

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

namespace {

// The commonest label, an int literal or the name of an int (an enum constant) followed by ':',
// is read without the expression reader; it has the same value and leaves the cursor where that
// would.
bool ReadSimpleCaseLabel(ParserCursor *cursor, int32_t *value) {
    TokenCode token;
    const unsigned char *bytes;
    CursorPlace behind;
    if (!LookAtOperandBeforeColon(cursor, &token, &bytes, &behind))
        return false;
    if (token == TokenIntegerLiteral) {
        *value = LoadInt(bytes);
    } else {
        ValueCell *named = VisibleValue(LoadValue<SharedString>(bytes));
        if (named == nullptr || named->Type != &IntType)
            return false;
        *value = LoadInt(named->Data);
    }
    CursorReturnTo(cursor, behind);
    return true;
}

// The value and ':' of a case label, the cursor behind "case"; the mode to parse the value in.
// The simple label's reading does not depend on the mode.
int32_t ReadCaseLabel(ParserCursor *cursor, ExecMode valueMode) {
    int32_t value;
    if (ReadSimpleCaseLabel(cursor, &value))
        return value;
    ExecMode mode = cursor->CurrentMode;
    cursor->CurrentMode = valueMode;
    value = ParseIntegerExpression(cursor);
    cursor->CurrentMode = mode;
    ExpectToken(cursor, TokenColon, "':' expected");
    return value;
}

}  // namespace

// case-label: "case" expression ":"
// While searching, the expression is evaluated (side effects included); in ModeExecute it is
// evaluated too, and execution falls through the label. A search that does not match goes on
// label by label where the tokeniser's records allow it: what stands between them could
// neither end the search nor take effect.
void InterpretCase(ParserCursor *cursor) {
    if (cursor->CurrentMode != ModeCaseSearch) {
        ReadCaseLabel(cursor, cursor->CurrentMode);
        return;
    }
    for (CursorPlace labelEnd = CursorPlaceOf(cursor);; labelEnd = CursorPlaceOf(cursor)) {
        if (ReadCaseLabel(cursor, ModeExecute) == cursor->CaseValue) {
            cursor->CurrentMode = ModeExecute;
            return;
        }
        if (!PassToNextCase(cursor, labelEnd))
            return;
    }
}

// default-label: "default" ":"   (taken as soon as a search reaches it)
void InterpretDefault(ParserCursor *cursor) {
    ExpectToken(cursor, TokenColon, "':' expected");
    if (cursor->CurrentMode == ModeCaseSearch)
        cursor->CurrentMode = ModeExecute;
}
