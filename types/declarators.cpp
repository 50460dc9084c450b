// Reading a type from tokens: storage words and one type specifier, then a declarator of stars,
// an optional name and array suffixes, with the qualifiers "const" and "volatile" passed over
// (they are no reserved words). Function declarators and pointers to functions are not part of
// the type syntax; struct, union and enum bodies are read in struct_enum.cpp.
// Tested by tests/unit/types_test.cpp and the program tests under tests/programs/types.
#include "types/declarators.h"
#include <cstring>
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

bool IsVisibleTypedefName(SharedString name) {
    ValueCell *visible = VisibleValue(name);
    return visible != nullptr && visible->Type->Kind == KindTypeName;
}

// The token after the one at the cursor (which is left where it stands).
TokenCode SecondToken(ParserCursor *cursor) {
    CursorPlace start = CursorPlaceOf(cursor);
    GetToken(cursor, nullptr, true);
    TokenCode token = GetToken(cursor, nullptr, false);
    CursorReturnTo(cursor, start);
    return token;
}

// Whether the token at the cursor is a qualifier word that a type word or a name follows, in a
// place where a type is read: the name may be a typedef name or another qualifier.
bool QualifierBeforeType(ParserCursor *cursor) {
    const unsigned char *bytes;
    if (ReadToken(cursor, &bytes, false) != TokenIdentifier || !IsQualifierName(NameInToken(bytes)))
        return false;
    TokenCode next = SecondToken(cursor);
    return IsTypeWordToken(next) || next == TokenIdentifier;
}

}  // namespace

bool IsQualifierName(SharedString name) {
    // The first letter settles it for nearly every name, cheaply: the check stands in readers.
    if (name[0] == 'c')
        return std::strcmp(name, "const") == 0;
    return name[0] == 'v' && std::strcmp(name, "volatile") == 0;
}

TokenCode TypeAfterQualifiers(ParserCursor *cursor) {
    CursorPlace start = CursorPlaceOf(cursor);
    const unsigned char *bytes;
    TokenCode token;
    while ((token = ReadToken(cursor, &bytes, false)) == TokenIdentifier && IsQualifierName(NameInToken(bytes)))
        GetToken(cursor, nullptr, true);
    bool typeName = token == TokenIdentifier && IsVisibleTypedefName(NameInToken(bytes));
    CursorReturnTo(cursor, start);
    if (IsTypeWordToken(token))
        return token;
    return typeName ? TokenIdentifier : TokenNone;
}

bool QualifiedTypeAt(ParserCursor *cursor, const unsigned char *bytes) {
    if (!IsQualifierName(NameInToken(bytes)))
        return false;
    CursorPlace start = CursorPlaceOf(cursor);
    GetToken(cursor, nullptr, true);
    TokenCode type = TypeAfterQualifiers(cursor);
    CursorReturnTo(cursor, start);
    return type != TokenNone;
}

void SkipQualifiers(ParserCursor *cursor) {
    while (QualifierBeforeType(cursor))
        GetToken(cursor, nullptr, true);
}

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

// base-type: { "static" | "auto" | "register" | "extern" | qualifier }
//            ( ["signed" | "unsigned"] {qualifier} ["int" | "long" | "short" | "char"]
//            | "float" | "double" | "void" | struct-or-union | enum | typedef-name )
// qualifier: "const" | "volatile", where a type word or a name follows
// One specifier word only: the "int" of "long int" is left for the declarator.
bool ParseBaseType(ParserCursor *cursor, TypeDesc **type, int *isStatic) {
    CursorPlace start = CursorPlaceOf(cursor);
    *type = nullptr;
    ValueCell *value = nullptr;
    int staticWord = 0;
    TokenCode token;
    while (true) {
        SkipQualifiers(cursor);
        token = GetToken(cursor, &value, true);
        if (!IsStorageWordToken(token))
            break;
        staticWord |= token == TokenKeywordStatic;
    }
    if (isStatic != nullptr)
        *isStatic = staticWord;
    bool isUnsigned = token == TokenKeywordUnsigned;
    if (isUnsigned || token == TokenKeywordSigned) {
        SkipQualifiers(cursor);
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

// declarator: { "*" | "(" type-and-name ")" | qualifier } [identifier array-suffix]
void ParseDeclarator(ParserCursor *cursor, TypeDesc *baseType, TypeDesc **type, SharedString *name) {
    ParseDeclaratorPrefix(cursor, baseType, type, name);
    if (*name != EmptyString)
        *type = ParseArraySuffix(cursor, *type);
}

// The declarator up to its name. A "(" is accepted only before any type is known; a name ends
// the prefix. A qualifier word stands here only before a name or a "*": anywhere else it is the
// name.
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
            TokenCode next;
            if (IsQualifierName(declared) &&
                ((next = GetToken(cursor, nullptr, false)) == TokenIdentifier || next == TokenStar)) {
                declared = EmptyString;
                continue;
            }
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
