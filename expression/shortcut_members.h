// The parts of variables for the shortcut's token-byte readers (shortcut_parts.h) that the
// simple forms take.
#pragma once
#include "expression/shortcut_scan.h"
#include "types/types.h"

inline bool IsRecordKind(TypeKind kind) { return kind == KindStruct || kind == KindUnion; }

// Whether a variable of the type has parts of an int kind behind "[", "." or "->" other than
// the elements of an int array: it is a struct or union, a pointer to one or an array of them
// or of arrays.
inline bool HasOtherIntParts(const TypeDesc *type) {
    TypeKind kind = type->Kind;
    if (kind == KindPointer || kind == KindArray)
        kind = type->Parent->Kind;
    return IsRecordKind(kind) || (type->Kind == KindArray && kind == KindArray);
}

// A part of the variable (ReadPartOf, shortcut_parts.h) that is of an int kind.
bool ReadIntPartOf(TokenScan *scan, ValueCell *variable, ValueCell *part);
