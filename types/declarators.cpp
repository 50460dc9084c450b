// Reading a type from tokens: storage words and one type specifier, then a declarator of stars,
// an optional name and array suffixes. Function declarators and pointers to functions are not
// part of the type syntax; struct, union and enum bodies are read in struct_enum.cpp.
// Tested by tests/unit/types_test.cpp and the program tests under tests/programs/types.
#include "types/declarators.h"
#include "core/data_access.h"
#include "core/host_stack.h"
#include "core/report.h"
#include "expression/expression.h"
#include "lexer/token_stream.h"
#include "types/remembered_types.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

bool IsSignableWord(TokenCode token) {
    return token == TokenKeywordInt || token == TokenKeywordLong || token == TokenKeywordShort ||
           token == TokenKeywordChar;
}

SharedString IdentifierName(ValueCell *value) { return LoadValue<SharedString>(value->Data); }

// A typedef name: an identifier whose variable holds a type; anything else is no type.
TypeDesc *TypedefType(ParserCursor *cursor, ValueCell *identifier) {
    ValueCell *variable;
    VarLookup(cursor, IdentifierName(identifier), &variable);
    if (variable->Type->Kind != KindTypeName)
        return nullptr;
    return LoadValue<TypeDesc *>(variable->Data);
}

// The type named by one specifier word (after "signed"/"unsigned" when isUnsigned says so), or
// null when the token starts no type.
TypeDesc *SpecifierType(ParserCursor *cursor, TokenCode token, ValueCell *value, bool isUnsigned) {
    TypeDesc *type = nullptr;
    switch (token) {
    case TokenKeywordInt: return isUnsigned ? &UnsignedIntType : &IntType;
    case TokenKeywordShort: return isUnsigned ? &UnsignedShortType : &ShortType;
    case TokenKeywordLong: return isUnsigned ? &UnsignedLongType : &LongType;
    case TokenKeywordChar: return &CharType;
#ifndef TARVO_INTEGER_ONLY
    case TokenKeywordFloat:
    case TokenKeywordDouble: return &DoubleType;
#endif
    case TokenKeywordVoid: return &VoidType;
    case TokenKeywordStruct: ParseStructOrUnion(cursor, &type, true); return type;
    case TokenKeywordUnion: ParseStructOrUnion(cursor, &type, false); return type;
    case TokenKeywordEnum: ParseEnum(cursor, &type); return type;
    case TokenIdentifier: return TypedefType(cursor, value);
    default: return nullptr;
    }
}

}  // namespace

// type-and-name: base-type declarator
void ParseTypeAndName(ParserCursor *cursor, TypeDesc **type, SharedString *name, int *isStatic) {
    HostStackCheck(cursor);
    TypeDesc *baseType;
    ParseRememberedTypeAndName(cursor, &baseType, type, name, isStatic);
}

void ParseRememberedTypeAndName(ParserCursor *cursor, TypeDesc **baseType, TypeDesc **type, SharedString *name,
                                int *isStatic) {
    TypePrefix prefix;
    if (!RecallTypePrefix(cursor, &prefix)) {
        CursorPlace start = CursorPlaceOf(cursor);
        prefix.IsStatic = 0;
        ParseBaseType(cursor, &prefix.BaseType, &prefix.IsStatic);
        ParseDeclaratorPrefix(cursor, prefix.BaseType, &prefix.Type, &prefix.Name);
        RememberTypePrefix(start, cursor, prefix);
    }
    if (isStatic != nullptr)
        *isStatic = prefix.IsStatic;
    *baseType = prefix.BaseType;
    *type = prefix.Name != EmptyString ? ParseArraySuffix(cursor, prefix.Type) : prefix.Type;
    *name = prefix.Name;
}

// base-type: { "static" | "auto" | "register" | "extern" }
//            ( ["signed" | "unsigned"] ["int" | "long" | "short" | "char"]
//            | "float" | "double" | "void" | struct-or-union | enum | typedef-name )
// One specifier word only: the "int" of "long int" is left for the declarator.
bool ParseBaseType(ParserCursor *cursor, TypeDesc **type, int *isStatic) {
    CursorPlace start = CursorPlaceOf(cursor);
    *type = nullptr;
    ValueCell *value = nullptr;
    TokenCode token = GetToken(cursor, &value, true);
    int staticWord = 0;
    for (; IsStorageWordToken(token); token = GetToken(cursor, &value, true))
        staticWord |= token == TokenKeywordStatic;
    if (isStatic != nullptr)
        *isStatic = staticWord;
    bool isUnsigned = token == TokenKeywordUnsigned;
    if (isUnsigned || token == TokenKeywordSigned) {
        if (!IsSignableWord(GetToken(cursor, nullptr, false))) {
            *type = isUnsigned ? &UnsignedIntType : &IntType;
            return true;
        }
        token = GetToken(cursor, &value, true);
    }
    *type = SpecifierType(cursor, token, value, isUnsigned);
    if (*type == nullptr)
        CursorReturnTo(cursor, start);
    return *type != nullptr;
}

// declarator: { "*" | "(" type-and-name ")" } [identifier array-suffix]
void ParseDeclarator(ParserCursor *cursor, TypeDesc *baseType, TypeDesc **type, SharedString *name) {
    ParseDeclaratorPrefix(cursor, baseType, type, name);
    if (*name != EmptyString)
        *type = ParseArraySuffix(cursor, *type);
}

// The declarator up to its name. A "(" is accepted only before any type is known; a name ends
// the prefix.
void ParseDeclaratorPrefix(ParserCursor *cursor, TypeDesc *baseType, TypeDesc **type, SharedString *name) {
    HostStackCheck(cursor);
    TypeDesc *result = baseType;
    SharedString declared = EmptyString;
    while (true) {
        CursorPlace before = CursorPlaceOf(cursor);
        ValueCell *value;
        TokenCode token = GetToken(cursor, &value, true);
        if (token == TokenStar) {
            if (result == nullptr)
                ErrorAtCursor(cursor, "bad type declaration");
            result = GetDerivedType(cursor, result, KindPointer, 0, EmptyString, true);
        } else if (token == TokenOpenParen) {
            if (result != nullptr)
                ErrorAtCursor(cursor, "bad type declaration");
            ParseTypeAndName(cursor, &result, &declared, nullptr);
            if (GetToken(cursor, nullptr, true) != TokenCloseParen)
                ErrorAtCursor(cursor, "')' expected");
        } else if (token == TokenIdentifier) {
            if (result == nullptr || declared != EmptyString)
                ErrorAtCursor(cursor, "bad type declaration");
            declared = IdentifierName(value);
            break;
        } else {
            CursorReturnTo(cursor, before);
            break;
        }
    }
    if (result == nullptr)
        ErrorAtCursor(cursor, "bad type declaration");
    *type = result;
    *name = declared;
}

// array-suffix: { "[" [integer-expression] "]" }
// Empty brackets give an element count of 0. The count is evaluated even in skipped code, so the
// type is the same whether or not the declaration runs. a[2][3] is an array of 2 arrays of 3.
TypeDesc *ParseArraySuffix(ParserCursor *cursor, TypeDesc *type) {
    HostStackCheck(cursor);
    // Mostly none: an ordinary token other than '[' is looked at where it stands.
    if (const unsigned char *next = cursor->ReadsSlowly ? nullptr : PastLineEnds(cursor->Pos);
        next != nullptr && TokenReadKinds.Kinds[next[0]] != TokenReadSpecial && next[0] != TokenOpenSquare)
        return type;
    CursorPlace before = CursorPlaceOf(cursor);
    if (GetToken(cursor, nullptr, true) != TokenOpenSquare) {
        CursorReturnTo(cursor, before);
        return type;
    }
    int count = 0;
    if (GetToken(cursor, nullptr, false) != TokenCloseSquare) {
        ExecMode mode = cursor->CurrentMode;
        cursor->CurrentMode = ModeExecute;
        count = ParseIntegerExpression(cursor);
        cursor->CurrentMode = mode;
        if (count < 0)
            ErrorAtCursor(cursor, "array size is negative");
    }
    if (GetToken(cursor, nullptr, true) != TokenCloseSquare)
        ErrorAtCursor(cursor, "']' expected");
    TypeDesc *elementType = ParseArraySuffix(cursor, type);
    return GetDerivedType(cursor, elementType, KindArray, count, EmptyString, true);
}
