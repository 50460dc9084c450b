// The conditional directives: each changes the cursor's IfDepth / IfTakenDepth, and the token
// reader delivers tokens only while the two are equal. The depths live in the cursor, so a
// saved cursor carries the sections it stands in. Operands are a name (#ifdef, #ifndef) or a
// value 0 to 255, given directly or as the first token of a macro body (#if); there are no
// expressions, and nothing checks that a text closes its sections.
// Tested in tests/unit/token_stream_test.cpp and tests/programs/lexer/.
#include "core/data_access.h"
#include "core/report.h"
#include "lexer/conditionals.h"
#include "parser/declarations.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

void OpenSection(ParserCursor *cursor, bool taken) {
    if (cursor->IfDepth == MAX_CONDITIONAL_DEPTH)
        ErrorAtCursor(cursor, "conditionals nested too deeply");
    if (cursor->IfTakenDepth == cursor->IfDepth && taken)
        cursor->IfTakenDepth++;
    cursor->IfDepth++;
}

// "#ifdef" identifier | "#ifndef" identifier  (globals and macros count; locals do not)
void DirectiveIfdef(ParserCursor *cursor, bool takenIfDefined) {
    ValueCell *value;
    if (GetRawToken(cursor, &value, true) != TokenIdentifier)
        ErrorAtCursor(cursor, "identifier expected");
    ValueCell *entry;
    bool defined = TableLookup(&GlobalSymbols, LoadValue<SharedString>(value->Data), &entry, nullptr, nullptr, nullptr);
    OpenSection(cursor, defined == takenIfDefined);
}

// The first raw token of the body of the macro named by the identifier in *value.
TokenCode FirstTokenOfMacro(ParserCursor *cursor, ValueCell **value) {
    SharedString name = LoadValue<SharedString>((*value)->Data);
    ValueCell *macro;
    if (!TableLookup(&GlobalSymbols, name, &macro, nullptr, nullptr, nullptr))
        ErrorAtCursor(cursor, "'%s' is undefined", name);
    if (macro->Type->Kind != KindMacro)
        ErrorAtCursor(cursor, "value expected");
    ParserCursor body;
    CursorCopy(&body, &MacroInfoOf(macro)->BodyCursor);
    return GetRawToken(&body, value, false);
}

// "#if" ( number-0-to-255 | char-literal | macro-name )
// The operand is read even inside an inactive section; only its effect depends on the section.
void DirectiveIf(ParserCursor *cursor) {
    ValueCell *value;
    TokenCode token = GetRawToken(cursor, &value, true);
    if (token == TokenIdentifier)
        token = FirstTokenOfMacro(cursor, &value);
    if (token != TokenCharLiteral)
        ErrorAtCursor(cursor, "value expected");
    OpenSection(cursor, value->Data[0] != 0);
}

// "#else": flips the innermost section when its enclosing sections are active.
void DirectiveElse(ParserCursor *cursor) {
    if (cursor->IfTakenDepth == cursor->IfDepth - 1) {
        cursor->IfTakenDepth++;
    } else if (cursor->IfTakenDepth == cursor->IfDepth) {
        if (cursor->IfDepth == 0)
            ErrorAtCursor(cursor, "#else without #if");
        cursor->IfTakenDepth--;
    }
}

// "#endif"
void DirectiveEndif(ParserCursor *cursor) {
    if (cursor->IfDepth == 0)
        ErrorAtCursor(cursor, "#endif without #if");
    cursor->IfDepth--;
    if (cursor->IfTakenDepth > cursor->IfDepth)
        cursor->IfTakenDepth = cursor->IfDepth;
}

}  // namespace

void HandleConditional(ParserCursor *cursor, TokenCode directive) {
    switch (directive) {
    case TokenDirectiveIf: DirectiveIf(cursor); break;
    case TokenDirectiveIfdef: DirectiveIfdef(cursor, true); break;
    case TokenDirectiveIfndef: DirectiveIfdef(cursor, false); break;
    case TokenDirectiveElse: DirectiveElse(cursor); break;
    default: DirectiveEndif(cursor); break;
    }
}
