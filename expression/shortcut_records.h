// The record forms of the expression shortcut (shortcut_records.cpp).
#pragma once
#include <cstdint>
#include "core/shared_strings.h"
#include "expression/shortcut.h"
#include "lexer/token_stream.h"
#include "types/types.h"
#include "types/variables.h"

inline bool IsRecordKind(TypeKind kind) { return kind == KindStruct || kind == KindUnion; }

// A variable that is a record or an array of records.
inline bool HoldsRecords(const ValueCell *variable) {
    TypeDesc *type = variable->Type;
    return IsRecordKind(type->Kind) || (type->Kind == KindArray && IsRecordKind(type->Parent->Kind));
}

// Whether the expression at the cursor (name: its first token, already read, with its visible
// value given or null; or null) can be a record form, looked at in line before it is read: a
// copy to a record as a statement, or a comparison that begins with a name and a "[" or "."
// (line ends there are left to the reading).
inline bool MayBeRecordForm(const ParserCursor *cursor, SharedString name, const ValueCell *given, ShortcutUse use) {
    if (name != nullptr)
        return use == ShortcutUse::Effect && given != nullptr && HoldsRecords(given);
    const unsigned char *first = cursor->Pos;
    if (first[0] == TokenEndOfLine)
        return use != ShortcutUse::Cell;
    TokenCode after = first[0] == TokenIdentifier ? static_cast<TokenCode>(first[TokenWidthOfOrdinary(TokenIdentifier)])
                                                   : TokenNone;
    return use != ShortcutUse::Cell && (after == TokenOpenSquare || after == TokenDot);
}

// The expression at the cursor where it is one of the record forms: true with the result given
// for the use, as ReadExpressionShortcut gives it; false, nothing done, for anything else.
bool ReadRecordShortcut(ParserCursor *cursor, SharedString name, ValueCell *given, ShortcutUse use,
                        ShortcutResult *outcome, int32_t *number);
