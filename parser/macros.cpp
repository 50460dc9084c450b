// #define: a macro is a global value holding its parameter names and a copy of its body
// tokens up to the end of the #define line. Nothing is substituted as text: a call evaluates
// the body as one expression (expression/call.cpp; a macro without parameters is evaluated in
// place by the expression reader). #define acts in every mode.
// Tested by the program tests under tests/programs/declarations and tests/programs/calls.
#include <new>
#include "core/data_access.h"
#include "core/report.h"
#include "expression/shortcut_grammar.h"
#include "parser/declarations.h"
#include "parser/pending_definition.h"
#include "parser/statement_forms.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// A heap macro value with room for `count` parameter names right behind its MacroInfo.
ValueCell *NewMacroValue(ParserCursor *cursor, int count) {
    int size = static_cast<int>(sizeof(MacroInfo) + count * sizeof(SharedString));
    ValueCell *value = ValueAllocData(cursor, size, false, nullptr, true);
    value->Type = &MacroType;
    auto *info = new (value->Data) MacroInfo{};
    info->ParameterCount = count;
    info->ParameterNames = new (value->Data + sizeof(MacroInfo)) SharedString[count]();
    return value;
}

// macro-parameters: [identifier { "," identifier }] ")"   (after the '(')
// The names never outnumber the count, which is one more than the commas before the first ')'.
// A trailing comma ("F(a,)") adds no parameter.
void ReadMacroParameters(ParserCursor *cursor, MacroInfo *info) {
    ValueCell *value;
    TokenCode token = GetToken(cursor, &value, true);
    int stored = 0;
    while (token == TokenIdentifier) {
        info->ParameterNames[stored++] = IdentifierValueName(value);
        token = GetToken(cursor, nullptr, true);
        if (token == TokenComma)
            token = GetToken(cursor, &value, true);
        else if (token != TokenCloseParen)
            ErrorAtCursor(cursor, "comma expected");
    }
    if (token != TokenCloseParen)
        ErrorAtCursor(cursor, "close bracket expected");
    info->ParameterCount = stored;
}

}  // namespace

// define-line: "#define" identifier ["(" macro-parameters] body-tokens end-of-line
// Only a '(' written directly after the name opens parameters; after a blank it is body.
void DefineMacro(ParserCursor *cursor) {
    ValueCell *value;
    if (GetToken(cursor, &value, true) != TokenIdentifier)
        ErrorAtCursor(cursor, "identifier expected");
    SharedString name = IdentifierValueName(value);
    bool hasParameters = PeekRawToken(cursor) == TokenMacroOpenParen;
    int count = 0;
    if (hasParameters) {
        GetRawToken(cursor, nullptr, true);
        ParserCursor counter;
        CursorCopy(&counter, cursor);
        count = CountParameters(&counter);
    }
    PendingDefinition macro(NewMacroValue(cursor, count));
    MacroInfo *info = MacroInfoOf(macro.Value);
    if (hasParameters)
        ReadMacroParameters(cursor, info);
    ParserCursor bodyStart;
    CursorCopy(&bodyStart, cursor);
    SkipRestOfLine(cursor);
    unsigned char *body = CopyTokens(&bodyStart, cursor);
    // The body is evaluated in ModeExecute wherever the #define stood.
    CursorCopy(&info->BodyCursor, &bodyStart);
    info->BodyCursor.CurrentMode = ModeExecute;
    info->BodyCursor.Pos = body;
    TokenCode literal;
    const unsigned char *bytes;
    info->IsIntegerLiteral = LiteralMacroBody(macro.Value, &literal, &bytes) && literal != TokenFloatLiteral;
    if (info->IsIntegerLiteral)
        info->IntegerValue = literal == TokenIntegerLiteral ? LoadInt(bytes) : bytes[0];
    macro.Enter(cursor, name);
}
