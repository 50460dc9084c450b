// Function prototypes and definitions: the parameter list, the rules for main, and the body,
// which is parsed once in ModeSkip to find its end and copied into a token buffer of the
// function's own. Nothing of the body runs here; a call runs the copy (expression/call.cpp).
// Library prototypes (DefineLibraryFunctions) come through here too.
// Tested by the program tests under tests/programs/declarations and tests/programs/calls.
#include <new>
#include "core/report.h"
#include "expression/call.h"
#include "parser/declarations.h"
#include "parser/parser.h"
#include "parser/pending_definition.h"
#include "types/declarators.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

bool EndsParameterList(TokenCode token) {
    return token == TokenCloseParen || token == TokenEndOfSource || token == TokenEndOfFunction;
}

// A heap function value with room for `count` parameters' types and names right behind its
// FunctionInfo.
ValueCell *NewFunctionValue(ParserCursor *cursor, TypeDesc *resultType, int count) {
    int size = static_cast<int>(sizeof(FunctionInfo) + count * (sizeof(TypeDesc *) + sizeof(SharedString)));
    ValueCell *value = ValueAllocData(cursor, size, false, nullptr, true);
    value->Type = &FunctionType;
    auto *info = new (value->Data) FunctionInfo{};
    info->ResultType = resultType;
    info->ParameterCount = count;
    new (value->Data + sizeof(FunctionInfo)) TypeDesc *[count]();
    new (value->Data + sizeof(FunctionInfo) + count * sizeof(TypeDesc *)) SharedString[count]();
    return value;
}

// The names of a function value made for `count` parameters.
SharedString *ParameterNamesOf(FunctionInfo *info, int count) {
    return reinterpret_cast<SharedString *>(reinterpret_cast<unsigned char *>(info + 1) + count * sizeof(TypeDesc *));
}

// A parameter declared as an array (char *argv[], int v[10]) is a pointer to its element.
TypeDesc *ParameterType(ParserCursor *cursor, TypeDesc *declared) {
    if (declared->Kind != KindArray)
        return declared;
    return GetDerivedType(cursor, declared->Parent, KindPointer, 0, EmptyString, true);
}

// parameter-list: "void" | [parameter { "," parameter }] [["," ] "..."]
// parameter: base-type declarator   (read by its own cursor; the count came first)
void ReadParameters(ParserCursor *parameters, FunctionInfo *info, SharedString *names) {
    TokenCode last = TokenNone;
    int index = 0;
    while (index < info->ParameterCount) {
        if (index == info->ParameterCount - 1 && GetToken(parameters, nullptr, false) == TokenEllipsis) {
            info->ParameterCount--;
            info->IsVariadic = 1;
            break;
        }
        TypeDesc *type;
        SharedString name;
        ParseTypeAndName(parameters, &type, &name, nullptr);
        bool dropped = type->Kind == KindVoid;
        if (dropped) {
            info->ParameterCount--;
        } else {
            ParameterTypesOf(info)[index] = ParameterType(parameters, type);
            names[index] = name;
            info->NamedParameters += name != EmptyString;
        }
        last = GetToken(parameters, nullptr, true);
        if (last != TokenComma && index < info->ParameterCount - 1)
            ErrorAtCursor(parameters, "comma expected");
        if (!dropped)
            index++;
    }
    if (info->ParameterCount != 0 && last != TokenCloseParen && last != TokenComma && last != TokenEllipsis)
        ErrorAtCursor(parameters, "bad parameter");
}

// main returns int or void and takes nothing, or an int and one more parameter of any type.
void CheckMainSignature(ParserCursor *cursor, FunctionInfo *info) {
    if (info->ResultType != &IntType && info->ResultType != &VoidType)
        ErrorAtCursor(cursor, "main() should return an int or void");
    bool argumentsFit = info->ParameterCount == 2 && ParameterTypesOf(info)[0] == &IntType;
    if (info->ParameterCount != 0 && !argumentsFit)
        ErrorAtCursor(cursor, "bad parameters to main()");
}

// The body, from its '{': parsed in ModeSkip, then copied. The copy runs in ModeExecute
// whatever the mode of the text that defined it (a definition inside if (0) { ... }), and is
// known to parse: its cursor is ReadBefore.
void ReadBody(ParserCursor *cursor, FunctionInfo *info, const SharedString *names) {
    ParserCursor bodyStart;
    CursorCopy(&bodyStart, cursor);
    if (InterpretStatementIf(cursor, false, true) != StatementParsed)
        ErrorAtCursor(cursor, "function definition expected");
    unsigned char *body = CopyTokens(&bodyStart, cursor);
    CursorCopy(&info->BodyCursor, &bodyStart);
    info->BodyCursor.CurrentMode = ModeExecute;
    info->BodyCursor.Pos = body;
    info->BodyCursor.ReadBefore = true;
    FixParameterEntries(cursor, info, names);
}

// A definition replaces a prototype or a native library function of the same name.
void RemoveReplacedDeclaration(ParserCursor *cursor, SharedString name) {
    ValueCell *old;
    if (!TableLookup(&GlobalSymbols, name, &old, nullptr, nullptr, nullptr))
        return;
    if (old->Type->Kind != KindFunction || FunctionInfoOf(old)->BodyCursor.Pos != nullptr)
        ErrorAtCursor(cursor, "'%s' is already defined", name);
    TableRemove(&GlobalSymbols, name);
    ValueFree(old);
}

}  // namespace

// function-rest: "(" parameter-list ")" (";" | block)   (the cursor stands on the '(')
ValueCell *DefineFunction(ParserCursor *cursor, TypeDesc *resultType, SharedString name) {
    if (TopFrame != nullptr)
        ErrorAtCursor(cursor, "nested function definitions are not allowed");
    GetToken(cursor, nullptr, true);
    ParserCursor parameters;
    CursorCopy(&parameters, cursor);
    int count = CountParameters(cursor);
    if (count > MaxParameters)
        ErrorAtCursor(cursor, "too many parameters");
    PendingDefinition function(NewFunctionValue(cursor, resultType, count));
    FunctionInfo *info = FunctionInfoOf(function.Value);
    SharedString *names = ParameterNamesOf(info, count);
    ReadParameters(&parameters, info, names);
    FixCallLayout(info);
    if (name == InternString("main"))
        CheckMainSignature(cursor, info);
    TokenCode next = GetToken(cursor, nullptr, false);
    if (next == TokenSemicolon) {
        GetToken(cursor, nullptr, true);
    } else if (next != TokenOpenBrace) {
        ErrorAtCursor(cursor, "bad function definition");
    } else {
        ReadBody(cursor, info, names);
        RemoveReplacedDeclaration(cursor, name);
    }
    return function.Enter(cursor, name);
}

// Counts the comma-separated items up to the first ')', which it consumes; nesting is not
// looked at. The end of the tokens stops it too, unconsumed.
int CountParameters(ParserCursor *cursor) {
    int count = 0;
    while (true) {
        TokenCode token = GetToken(cursor, nullptr, false);
        if (token != TokenCloseParen && EndsParameterList(token))
            return count;
        GetToken(cursor, nullptr, true);
        if (token == TokenCloseParen)
            return count;
        if (count == 0)
            count = 1;
        if (token == TokenComma)
            count++;
    }
}
