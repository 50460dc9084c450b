// The record form of the expression shortcut (shortcut_records.cpp).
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

// Whether the expression statement after a name, read and visible as given (or null), can be
// the record form, looked at before it is read: the name's variable holds records.
inline bool MayBeRecordForm(SharedString name, const ValueCell *given, ShortcutUse use) {
    return use == ShortcutUse::Effect && name != nullptr && given != nullptr && HoldsRecords(given);
}

// The expression statement after the name of given, where it is the record form: true, run;
// false, nothing done, for anything else.
bool ReadRecordShortcut(ParserCursor *cursor, ValueCell *given);
