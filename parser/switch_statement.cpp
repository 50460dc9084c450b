// switch and its case and default labels. A switch reached in ModeExecute reads its body in
// ModeCaseSearch until a case of equal value or any default turns execution on; there is no
// table of labels and no check for duplicate values (the first equal one met wins).
// Tested by the program tests under tests/programs/statements.
#include "core/data_access.h"
#include "core/report.h"
#include "expression/expression.h"
#include "expression/fast_paths.h"
#include "expression/integer_operators.h"
#include "lexer/label_stretch.h"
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

// The commonest label: an integer literal of either token kind (a number or a character; 0 to
// 255 are tokenised as characters), with one prefix operator such as '-' or not, or the name of
// an int (an enum constant), and its ':', line ends between them counted. Read without the
// expression reader, with the same value (from the reader's own pieces) and the place that
// reader would leave.
struct SimpleLabel {
    int32_t Value;
    unsigned char *Colon;
    int Lines;  // line ends from behind the case token to the ':'
};

// The ':' behind the token at pos, line ends before it counted; null where another token stands.
[[gnu::always_inline]] inline unsigned char *ColonBehind(unsigned char *pos, int *lines) {
    unsigned char *colon = pos + TokenWidthOfOrdinary(pos[0]);
    for (; colon[0] == TokenEndOfLine; colon += 2)
        ++*lines;
    return colon[0] == TokenColon ? colon : nullptr;
}

// The value of an integer literal of either token kind at pos; false for any other token.
[[gnu::always_inline]] inline bool LiteralValue(const unsigned char *pos, int32_t *value) {
    if (pos[0] == TokenIntegerLiteral)
        *value = LoadInt(pos + 2);
    else if (pos[0] == TokenCharLiteral)
        *value = IntegerOperand(HandOutTokenValue(TokenCharLiteral, pos + 2));  // as any char value reads
    else
        return false;
    return true;
}

// A literal label at pos, with one prefix operator or none: its value and ':'.
[[gnu::always_inline]] inline bool ReadLiteralLabel(unsigned char *pos, int32_t *value, unsigned char **colon,
                                                    int *lines) {
    if (auto prefix = static_cast<TokenCode>(pos[0]); prefix < TokenIdentifier) {
        if (int32_t unused; !IntegerPrefixArithmetic(prefix, 0, &unused))
            return false;
        pos += TokenWidthOfOrdinary(prefix);
        if (!LiteralValue(pos, value))
            return false;
        IntegerPrefixArithmetic(prefix, *value, value);
    } else if (!LiteralValue(pos, value)) {
        return false;
    }
    *colon = ColonBehind(pos, lines);
    return *colon != nullptr;
}

// The simple label behind a case token at behindCase, in tokens read as they stand (not an
// interactive line, not in a conditional section); false for any other label.
[[gnu::always_inline]] inline bool ReadSimpleLabelAt(unsigned char *behindCase, SimpleLabel *label) {
    int lines = 0;
    unsigned char *pos = behindCase;
    for (; pos[0] == TokenEndOfLine; pos += 2)
        lines++;
    unsigned char *colon;
    if (pos[0] == TokenIdentifier) {
        colon = ColonBehind(pos, &lines);
        if (colon == nullptr)
            return false;
        ValueCell *named = VisibleValue(NameInToken(pos + 2));
        if (named == nullptr || named->Type != &IntType)
            return false;
        label->Value = LoadInt(named->Data);
    } else if (!ReadLiteralLabel(pos, &label->Value, &colon, &lines)) {
        return false;
    }
    label->Colon = colon;
    label->Lines = lines;
    return true;
}

// Where the simple labels may be read without the expression reader: tokens read as they stand
// (not an interactive line, not in a conditional section); never in the reference build.
bool ReadsAsItStands(const ParserCursor *cursor) {
    return FastPathsBuilt && cursor->FileName != EmptyString && cursor->IfTakenDepth >= cursor->IfDepth;
}

// Moves the cursor behind a simple label's ':' from behind its case token at line.
void PlaceBehindColon(ParserCursor *cursor, const SimpleLabel &label, int line) {
    cursor->Pos = label.Colon + 2;
    cursor->Line = line + label.Lines;
    cursor->Column = label.Colon[1];
}

// The value and ':' of a case label, the cursor behind "case"; the mode to parse the value in.
// The simple label's reading does not depend on the mode.
int32_t ReadCaseLabel(ParserCursor *cursor, ExecMode valueMode) {
    SimpleLabel label;
    if (ReadsAsItStands(cursor) && ReadSimpleLabelAt(cursor->Pos, &label)) {
        PlaceBehindColon(cursor, label, cursor->Line);
        return label.Value;
    }
    ExecMode mode = cursor->CurrentMode;
    cursor->CurrentMode = valueMode;
    int32_t value = ParseIntegerExpression(cursor);
    cursor->CurrentMode = mode;
    ExpectToken(cursor, TokenColon, "':' expected");
    return value;
}

// How a search over simple labels ended.
enum class LabelSearch {
    Matched,  // behind the ':' of the label of the value, executing
    Left,     // where no further label can be reached by a jump
    Unread,   // behind a case token whose label is not simple
};

// The search from label to label over simple labels in tokens read before, as PassToNextCase
// goes, the cursor behind a case token and written once where the search stops: the commonest
// search, a switch over enum constants, passes many labels.
LabelSearch SearchSimpleLabels(ParserCursor *cursor) {
    if (!cursor->ReadBefore || !ReadsAsItStands(cursor))
        return LabelSearch::Unread;
    unsigned char *behindCase = cursor->Pos;
    int line = cursor->Line;
    uint8_t column = cursor->Column;  // the case token's, as its reading leaves it
    SimpleLabel label;
    while (ReadSimpleLabelAt(behindCase, &label)) {
        if (label.Value == cursor->CaseValue) {
            PlaceBehindColon(cursor, label, line);
            cursor->CurrentMode = ModeExecute;
            return LabelSearch::Matched;
        }
        Stretch stretch;
        if (!SearchPassesLabel(behindCase, label.Colon + 2, &stretch)) {
            PlaceBehindColon(cursor, label, line);
            return LabelSearch::Left;
        }
        unsigned char *stop = behindCase + stretch.Length;
        line += stretch.Lines;
        if (stop[0] != TokenKeywordCase) {
            cursor->Pos = stop;
            cursor->Line = line;
            cursor->Column = stretch.LastColumn;
            return LabelSearch::Left;
        }
        behindCase = stop + LABEL_TOKEN_BYTES;
        column = stop[1];
    }
    cursor->Pos = behindCase;
    cursor->Line = line;
    cursor->Column = column;
    return LabelSearch::Unread;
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
    while (SearchSimpleLabels(cursor) == LabelSearch::Unread) {
        CursorPlace labelEnd = CursorPlaceOf(cursor);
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
