// The reading of the parts of variables for the shortcut's token-byte readers, in line for those
// that read several (shortcut_members.cpp, shortcut_records.cpp): elements, members and members
// through pointers, reached as the general reader reaches them (member_access.cpp, the index
// operator), declining wherever it could report. Read straight from the token bytes: a member's
// name is read as the general reader reads it, without looking past it.
#pragma once
#include <cstdint>
#include "core/data_access.h"
#include "core/symbol_table.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_members.h"
#include "expression/shortcut_scan.h"
#include "expression/shortcut_simple.h"
#include "lexer/token_stream.h"
#include "types/owned_storage.h"
#include "types/types.h"
#include "types/variables.h"

namespace parts {

// A part while its steps are read: kept out of a cell, so that it stays in registers, and the
// cell is written once, at the end.
struct Reach {
    TypeDesc *Type;
    unsigned char *Data;
    bool Assignable;
};

// array "[" index "]", the scan on the '[': the element as the part, the scan behind the ']'.
// In the quick reading only the commonest indexes are read (ReadElementAt), any other declined.
template <bool Quick>
[[gnu::always_inline]] inline bool ReachElement(TokenScan *scan, Reach *part) {
    if (part->Type->Kind != KindArray)
        return false;
    ValueCell array{part->Type, part->Data, nullptr, 0, 0, part->Assignable};
    ValueCell element;
    if (!ReadElementAt(scan, &array, &element, [&] { return !Quick && ReadSimpleElement(scan, &array, &element); }))
        return false;
    *part = {element.Type, element.Data, element.IsAssignable != 0};
    return true;
}

// holder "." name or pointer "->" name, the token at pos (its line ends counted into line): the
// member as the part.
[[gnu::always_inline]] inline bool ReachMember(unsigned char *pos, int32_t line, Reach *part, TokenScan *place) {
    auto token = static_cast<TokenCode>(pos[0]);
    TypeDesc *type = part->Type;
    unsigned char *data = part->Data;
    bool assignable = part->Assignable;
    bool throughPointer = token == TokenArrow;
    if (throughPointer) {
        if (type->Kind != KindPointer)
            return false;
        type = type->Parent;
        data = LoadPointer(data);
    }
    if (!IsRecordKind(type->Kind) || type->MemberTable == nullptr || data == nullptr)
        return false;
    unsigned char *name = PassLineEndsAt(pos + TokenWidthOfOrdinary(token), &line);
    if (name[0] != TokenIdentifier)
        return false;
    SymbolEntry *entry = TableFind(type->MemberTable, NameInToken(name + 2));
    if (entry == nullptr)
        return false;
    ValueCell *member = entry->Value;
    // Behind "->" the record may be anywhere the program pointed; the address only wraps around.
    auto *address = reinterpret_cast<unsigned char *>(reinterpret_cast<uintptr_t>(data) +
                                                      static_cast<uintptr_t>(LoadInt(member->Data)));
    if (throughPointer && !ProbeTargetAccess(member->Type, address, &assignable))
        return false;
    *part = {member->Type, address, assignable};
    place->Pos = name + TokenWidthOfOrdinary(TokenIdentifier);
    place->Line = line;
    place->Column = name[1];
    return true;
}

// The steps of ReadPartOf. The quick reading works on a copy of the scan, which stays in
// registers with the part, and declines line ends before a step and the rarer indexes; having
// written nothing then, it leaves them to the full reading, which starts over on the scan.
template <bool Quick>
[[gnu::always_inline]] inline bool ReadPartSteps(TokenScan *scan, ValueCell *variable, ValueCell *cell) {
    Reach part{variable->Type, variable->Data, variable->IsAssignable != 0};
    TokenScan at{scan->Pos, scan->Line, scan->Column};
    TokenScan *place = Quick ? &at : scan;
    for (;;) {
        int32_t line = place->Line;
        unsigned char *pos = Quick ? place->Pos : PassLineEndsAt(place->Pos, &line);
        if (pos[0] == TokenOpenSquare) {
            place->Pos = pos;
            place->Line = line;
            if (!ReachElement<Quick>(place, &part))
                return false;
        } else if (pos[0] == TokenDot || pos[0] == TokenArrow) {
            if (!ReachMember(pos, line, &part, place))
                return false;
        } else {
            if (Quick && pos[0] == TokenEndOfLine)
                return false;
            break;
        }
    }
    if (Quick)
        MoveCursorTo(scan, at);
    SetStorageCell(cell, part.Type, part.Data, part.Assignable);
    return true;
}

}  // namespace parts

// The full reading of ReadPartOf, out of line (shortcut_members.cpp).
bool ReadPartFully(TokenScan *scan, ValueCell *variable, ValueCell *part);

// After a variable's name, the scan where the general reader looks after one: the part that
// "[" index "]" of arrays, "." name of structs and unions and "->" name of pointers to them
// reach from it, in any order and number (none: the variable itself), as a cell over its
// storage, the scan left behind the last of them. False where the general reader could report
// or would do otherwise: an index outside its array's length, an unknown member, a null
// pointer or one whose member lies outside memory the program owns, an index on a pointer.
[[gnu::always_inline]] inline bool ReadPartOf(TokenScan *scan, ValueCell *variable, ValueCell *part) {
    return parts::ReadPartSteps<true>(scan, variable, part) || ReadPartFully(scan, variable, part);
}
