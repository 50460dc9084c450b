// Reading type specifiers and declarators from the token stream, struct, union and enum bodies.
// Tested by the program tests under tests/programs/types.
#pragma once
#include "core/shared_strings.h"

struct ParserCursor;
struct TypeDesc;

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
