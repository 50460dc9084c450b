// The record and target forms of the expression shortcut (shortcut_records.cpp).
#pragma once
#include <cstdint>
#include "core/shared_strings.h"
#include "expression/shortcut.h"
#include "expression/shortcut_members.h"
#include "lexer/token_stream.h"
#include "types/types.h"
#include "types/variables.h"

// A variable that is a record or an array of records.
inline bool HoldsRecords(const ValueCell *variable) {
    TypeDesc *type = variable->Type;
    return IsRecordKind(type->Kind) || (type->Kind == KindArray && IsRecordKind(type->Parent->Kind));
}

// Whether the expression at the cursor (name: its first token, already read, with its visible
// value given or null; or null) can be a record or target form, looked at in line before it is
// read: a copy to a record or a store through a pointer, as a statement (line ends before a
// "*" are left to the reading).
inline bool MayBeRecordForm(const ParserCursor *cursor, SharedString name, const ValueCell *given, ShortcutUse use) {
    if (use != ShortcutUse::Effect)
        return false;
    if (name != nullptr)
        return given != nullptr && HoldsRecords(given);
    return cursor->Pos[0] == TokenEndOfLine || cursor->Pos[0] == TokenStar;
}

// The expression statement at the cursor (as for MayBeRecordForm) where it is one of the record
// or target forms: true, run; false, nothing done, for anything else.
bool ReadRecordShortcut(ParserCursor *cursor, SharedString name, ValueCell *given);
