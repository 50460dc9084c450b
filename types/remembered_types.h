// The type parses of declarations, casts and sizeof operands in function bodies remembered by
// where their tokens stand, so that a parse met again (a loop pass, a call) takes its result
// instead of reading the base type and the declarator's stars again. A body's tokens do not
// change while it lives, and every entry is forgotten when any body is freed and at shut-down,
// so no entry outlives its tokens or its types; an entry holds only while the typedef name it read, if any, still names
// the same type (a redefinition, a delete or a local of that name is seen). A struct, union or
// enum tag names one type for the rest of the run once a reference to it has succeeded.
// Tested in tests/unit/types_test.cpp and the program tests under tests/programs/types.
#pragma once
#include "core/shared_strings.h"
#include "lexer/token_stream.h"

struct TypeDesc;

// A base type and a declarator up to its name: the array suffix, which counts are evaluated
// for, is read every time.
struct TypePrefix {
    TypeDesc *BaseType;
    TypeDesc *Type;     // the base type with the declarator's stars
    SharedString Name;  // EmptyString for an abstract declarator
    int IsStatic;
};

// The prefix remembered for the tokens at the cursor, the cursor moved as reading them would
// leave it; false, the cursor unchanged, where none is remembered or it no longer holds.
bool RecallTypePrefix(ParserCursor *cursor, TypePrefix *prefix);
// Remembers the prefix just read from start to the cursor, in a function body read as it stands,
// where its tokens allow it: line ends, type and storage words, tags, one typedef name, stars
// and the name.
void RememberTypePrefix(const CursorPlace &start, const ParserCursor *cursor, const TypePrefix &prefix);
// Forgets every remembered prefix: a function body's tokens are freed, or the types are.
void ForgetRememberedTypes();
