// Variable declarations with their initialisers (single values and one-level array lists),
// statics, and typedef. A declarator followed by '(' goes to DefineFunction (functions.cpp);
// #define is in macros.cpp. Declarations create their variables only in ModeExecute and
// ModeGoto; their initialisers run only in ModeExecute. There is no block scope.
// Tested by the program tests under tests/programs/declarations.
#include "core/data_access.h"
#include "core/report.h"
#include "expression/expression.h"
#include "expression/values.h"
#include "parser/declarations.h"
#include "parser/statement_forms.h"
#include "types/declarators.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

bool IsTypedefName(SharedString name) {
    ValueCell *value = VisibleValue(name);
    return value != nullptr && value->Type->Kind == KindTypeName;
}

// The base type of a declaration (null when none starts here). A declaration that is only
// parsed may begin with a name that is no typedef yet: a typedef of a function body does not
// exist while the body is parsed in ModeSkip at its definition, nor in other modes that define
// nothing. *typeName then gets the name and the declarators are read for their end only.
TypeDesc *ReadBaseType(ParserCursor *cursor, int *isStatic, SharedString *typeName) {
    *isStatic = 0;
    *typeName = EmptyString;
    ValueCell *value;
    bool definesNames = ModeDefinesNames(cursor->CurrentMode);
    if (!definesNames)
        SkipQualifiers(cursor);
    if (!definesNames && GetToken(cursor, &value, false) == TokenIdentifier &&
        !IsTypedefName(IdentifierValueName(value))) {
        *typeName = IdentifierValueName(value);
        GetToken(cursor, nullptr, true);
        return nullptr;
    }
    TypeDesc *baseType;
    ParseBaseType(cursor, &baseType, isStatic);
    return baseType;
}

// A declarator; for a typedef name not known yet (see ReadBaseType) int stands in, as nothing
// is created from it, but a function can't be defined with it.
void ReadDeclarator(ParserCursor *cursor, TypeDesc *baseType, SharedString typeName, TypeDesc **type,
                    SharedString *name) {
    bool standIn = typeName != EmptyString;
    ParseDeclarator(cursor, standIn ? &IntType : baseType, type, name);
    if (standIn && GetToken(cursor, nullptr, false) == TokenOpenParen)
        ErrorAtCursor(cursor, "'%s' is undefined", typeName);
}

// Declarations that may name nothing: "struct point { int x; };" declares only the tag.
bool MayOmitName(TokenCode firstToken) {
    return firstToken == TokenKeywordVoid || firstToken == TokenKeywordStruct || firstToken == TokenKeywordUnion ||
           firstToken == TokenKeywordEnum;
}

// One variable of a declaration, with its initialiser. A static's initialiser runs on its first
// visit only; on later visits it is parsed without running, so its side effects happen once.
void DeclareVariable(ParserCursor *cursor, TypeDesc *type, SharedString name, bool isStatic) {
    if (type == &VoidType)
        ErrorAtCursor(cursor, "can't define a void variable");
    ValueCell *variable = nullptr;
    bool firstVisit = false;
    if (ModeDefinesNames(cursor->CurrentMode))
        variable = VarDefineOnce(cursor, name, type, isStatic, &firstVisit);
    if (GetToken(cursor, nullptr, false) != TokenAssign)
        return;
    GetToken(cursor, nullptr, true);
    bool doAssign = !isStatic || firstVisit;
    ExecMode mode = cursor->CurrentMode;
    if (mode == ModeExecute && !doAssign)
        cursor->CurrentMode = ModeSkip;
    InitialiseDeclared(cursor, variable, doAssign);
    cursor->CurrentMode = mode;
}

// Assigns one initial value (in ModeExecute with doAssign) and releases it.
void AssignInitial(ParserCursor *cursor, ValueCell *destination, bool doAssign) {
    ValueCell *value;
    if (!ExpressionParse(cursor, &value))
        ErrorAtCursor(cursor, "expression expected");
    if (cursor->CurrentMode != ModeExecute)
        return;
    if (doAssign)
        AssignValue(cursor, destination, value, false, nullptr, 0, false);
    ValuePop(cursor, value);
}

// A list that is only parsed goes on after a ',' unless that ',' follows a value and stands
// directly before the '}'.
bool ParsedListGoesOn(ParserCursor *cursor, TokenCode last, int index) {
    return last == TokenComma && (index == 0 || GetToken(cursor, nullptr, false) != TokenCloseBrace);
}

// initialiser-list: "{" expression { "," expression } [","] "}"
// Executed, the list gives exactly as many values as the array has elements; parsed only, it
// runs to its '}', where one ',' directly before it ends the list as well. Lists do not nest.
void InitialiseList(ParserCursor *cursor, ValueCell *variable, bool doAssign) {
    GetToken(cursor, nullptr, true);
    bool executing = cursor->CurrentMode == ModeExecute;
    TypeDesc *elementType = executing ? variable->Type->Parent : nullptr;
    int elementCount = executing ? variable->Type->ElementCount : 0;
    int index = 0;
    TokenCode last = TokenComma;
    while (executing ? index < elementCount : ParsedListGoesOn(cursor, last, index)) {
        if (last != TokenComma)
            ErrorAtCursor(cursor, "comma expected");
        if (executing) {
            int stride = SizeOfType(elementType, elementType->ElementCount, true);
            ValueCell *element = ValueAllocShared(cursor, elementType, variable->Data + stride * index, true, variable);
            AssignInitial(cursor, element, doAssign);
            ValuePop(cursor, element);
        } else {
            AssignInitial(cursor, nullptr, false);
        }
        last = GetToken(cursor, nullptr, true);
        index++;
    }
    if (last == TokenComma)
        last = GetToken(cursor, nullptr, true);
    if (last != TokenCloseBrace)
        ErrorAtCursor(cursor, "'}' expected");
}

}  // namespace

// declaration: base-type declarator ["=" initialiser] { "," declarator ["=" initialiser] }
//            | base-type declarator function-rest
bool InterpretDeclaration(ParserCursor *cursor, TokenCode firstToken) {
    int isStatic;
    SharedString typeName = EmptyString;
    TypeDesc *baseType, *type;
    SharedString name;
    // A declaration that defines its names, the commonest, has its base type and first
    // declarator read as they were last time at this place.
    if (ModeDefinesNames(cursor->CurrentMode)) {
        ParseRememberedTypeAndName(cursor, &baseType, &type, &name, &isStatic);
    } else {
        baseType = ReadBaseType(cursor, &isStatic, &typeName);
        ReadDeclarator(cursor, baseType, typeName, &type, &name);
    }
    while (true) {
        if (name == EmptyString && !MayOmitName(firstToken))
            ErrorAtCursor(cursor, "identifier expected");
        if (name != EmptyString) {
            if (GetToken(cursor, nullptr, false) == TokenOpenParen) {
                DefineFunction(cursor, type, name);
                return false;
            }
            DeclareVariable(cursor, type, name, isStatic != 0);
        }
        if (GetToken(cursor, nullptr, false) != TokenComma)
            return true;
        GetToken(cursor, nullptr, true);
        ReadDeclarator(cursor, baseType, typeName, &type, &name);
    }
}

// initialiser: expression | initialiser-list   (the cursor stands after '=')
void InitialiseDeclared(ParserCursor *cursor, ValueCell *variable, bool doAssign) {
    if (GetToken(cursor, nullptr, false) == TokenOpenBrace)
        InitialiseList(cursor, variable, doAssign);
    else
        AssignInitial(cursor, variable, doAssign);
}

// typedef-declaration: "typedef" base-type declarator ";"
// The name goes into the current scope: a global at the top level, a local of the running call
// inside a function. Met again at the same place (a loop body), it keeps its definition. Without
// a name ("typedef struct s { int a; };") only the tag is declared.
void DefineTypedef(ParserCursor *cursor) {
    int isStatic;
    SharedString typeName;
    TypeDesc *baseType = ReadBaseType(cursor, &isStatic, &typeName);
    TypeDesc *type;
    SharedString name;
    ReadDeclarator(cursor, baseType, typeName, &type, &name);
    if (!ModeDefinesNames(cursor->CurrentMode) || name == EmptyString)
        return;
    bool firstVisit;
    ValueCell *definition = VarDefineOnce(cursor, name, &TypeNameType, false, &firstVisit);
    StoreValue(definition->Data, type);
    definition->IsAssignable = 0;
}
