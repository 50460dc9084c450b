// Reading type specifiers and declarators from the token stream, struct, union and enum bodies.
// Tested by the program tests under tests/programs/types.
#pragma once
#include "core/shared_strings.h"
#include "lexer/tokens.h"

struct ParserCursor;
struct TypeDesc;

// "const" and "volatile" are no reserved words, so a program may name a variable so. Where a
// type is read they are qualifiers, passed over: before a type word or a name, and inside a
// declarator before a name or a "*". Writes through a const object are not checked.
bool IsQualifierName(SharedString name);
// From the cursor, behind a qualifier word: what the further qualifier words are followed by,
// the cursor left in place: the type word, TokenIdentifier for a visible typedef name, else
// TokenNone (no type follows).
TokenCode TypeAfterQualifiers(ParserCursor *cursor);
// Whether the identifier at the cursor, whose inline bytes are given, is a qualifier word that
// a type follows (a cast).
bool QualifiedTypeAt(ParserCursor *cursor, const unsigned char *bytes);
// Passes the qualifier words at the cursor that a type word or a name follows.
void SkipQualifiers(ParserCursor *cursor);

void ParseTypeAndName(ParserCursor *cursor, TypeDesc **type, SharedString *name, int *isStatic);
// ParseBaseType and ParseDeclarator in one, the base type given back too, with what they read up
// to the declarator's name taken from the remembered parse of those tokens where one holds
// (types/remembered_types.h); the array suffix is read every time.
void ParseRememberedTypeAndName(ParserCursor *cursor, TypeDesc **baseType, TypeDesc **type, SharedString *name,
                                int *isStatic);
bool ParseBaseType(ParserCursor *cursor, TypeDesc **type, int *isStatic);
void ParseDeclarator(ParserCursor *cursor, TypeDesc *baseType, TypeDesc **type, SharedString *name);
void ParseDeclaratorPrefix(ParserCursor *cursor, TypeDesc *baseType, TypeDesc **type, SharedString *name);
TypeDesc *ParseArraySuffix(ParserCursor *cursor, TypeDesc *type);
void ParseStructOrUnion(ParserCursor *cursor, TypeDesc **type, bool isStruct);
void ParseEnum(ParserCursor *cursor, TypeDesc **type);
