// The parts of variables for the shortcut's token-byte readers (shortcut_members.cpp).
#pragma once
#include "expression/shortcut_scan.h"
#include "types/types.h"

inline bool IsRecordKind(TypeKind kind) { return kind == KindStruct || kind == KindUnion; }

// After a variable's name, the scan where the general reader looks after one: the part that
// "[" index "]" of arrays, "." name of structs and unions and "->" name of pointers to them
// reach from it, in any order and number (none: the variable itself), as a cell over its
// storage, the scan left behind the last of them. False where the general reader could report
// or would do otherwise: an index outside its array's length, an unknown member, a null
// pointer or one whose member lies outside memory the program owns, an index on a pointer.
bool ReadPartOf(TokenScan *scan, ValueCell *variable, ValueCell *part);

// Whether a variable of the type has parts of an int kind behind "[", "." or "->" other than
// the elements of an int array: it is a struct or union, a pointer to one or an array of them
// or of arrays.
inline bool HasOtherIntParts(const TypeDesc *type) {
    TypeKind kind = type->Kind;
    if (kind == KindPointer || kind == KindArray)
        kind = type->Parent->Kind;
    return IsRecordKind(kind) || (type->Kind == KindArray && kind == KindArray);
}

// A part of the variable as above that is of an int kind.
bool ReadIntPartOf(TokenScan *scan, ValueCell *variable, ValueCell *part);
