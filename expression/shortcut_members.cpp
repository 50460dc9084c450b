// The parts of variables that the shortcut's token-byte readers take: elements, members and
// members through pointers, reached as the general reader reaches them (member_access.cpp, the
// index operator), declining wherever it could report. Read straight from the token bytes: a
// member's name is read as the general reader reads it, without looking past it.
// Tested by tests/programs/expressions/shortcut_members and shortcut_records.
#include "expression/shortcut_members.h"
#include <cstdint>
#include "core/data_access.h"
#include "core/symbol_table.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_simple.h"
#include "lexer/token_stream.h"
#include "types/owned_storage.h"
#include "types/types.h"

namespace {

// holder "." name or pointer "->" name, the token at pos (its line ends counted into line): the
// member as the part.
bool ReadMember(TokenScan *scan, unsigned char *pos, int16_t line, ValueCell *part) {
    auto token = static_cast<TokenCode>(pos[0]);
    TypeDesc *type = part->Type;
    unsigned char *data = part->Data;
    bool assignable = part->IsAssignable != 0;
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
    SetStorageCell(part, member->Type, address, assignable);
    scan->Line = line;
    scan->Column = name[1];
    scan->Pos = name + TokenWidthOfOrdinary(TokenIdentifier);
    return true;
}

}  // namespace

bool ReadPartOf(TokenScan *scan, ValueCell *variable, ValueCell *part) {
    SetStorageCell(part, variable->Type, variable->Data, variable->IsAssignable != 0);
    for (;;) {
        int16_t line = scan->Line;
        unsigned char *pos = PassLineEndsAt(scan->Pos, &line);
        if (pos[0] == TokenOpenSquare) {
            if (part->Type->Kind != KindArray)
                return false;
            ValueCell array = *part;
            scan->Pos = pos;
            scan->Line = line;
            if (!ReadElementAt(scan, &array, part, [&] { return ReadSimpleElement(scan, &array, part); }))
                return false;
        } else if (pos[0] == TokenDot || pos[0] == TokenArrow) {
            if (!ReadMember(scan, pos, line, part))
                return false;
        } else {
            return true;
        }
    }
}

// Out of line: the simple operands that call it keep a small frame.
[[gnu::noinline]] bool ReadIntPartOf(TokenScan *scan, ValueCell *variable, ValueCell *part) {
    return ReadPartOf(scan, variable, part) && IsIntegerKind(part->Type->Kind);
}
