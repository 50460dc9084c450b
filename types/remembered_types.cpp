// The remembered type parses (types/remembered_types.h): a direct-mapped table keyed by the
// position of the first token. No allocation: the table is fixed, a new entry replaces the one
// at its index, and forgetting them all is a new generation.
#include "types/remembered_types.h"
#include <cstdint>
#include "core/data_access.h"
#include "lexer/label_stretch.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

constexpr int TABLE_BITS = 8;

struct RememberedType {
    const unsigned char *Start;  // null for an empty entry
    TypePrefix Prefix;
    SharedString TypedefName;    // the name the base type was read from, or null
    uint32_t Generation;
    uint16_t Lines;              // line ends the reading passed
    uint8_t Column;              // the cursor's column after it
    uint8_t Length;              // bytes the reading passed
};

RememberedType Remembered[1 << TABLE_BITS];
uint32_t Generation;  // entries of older generations are forgotten

constexpr int MAX_LENGTH = UINT8_MAX;

RememberedType &EntryFor(const unsigned char *start) {
    auto mixed = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(start) * 0x9E3779B1u);
    return Remembered[mixed >> (32 - TABLE_BITS)];
}

bool StillNamesType(const RememberedType &entry) {
    if (entry.TypedefName == nullptr)
        return true;
    ValueCell *named = VisibleValue(entry.TypedefName);
    return named != nullptr && named->Type->Kind == KindTypeName &&
           LoadValue<TypeDesc *>(named->Data) == entry.Prefix.BaseType;
}

}  // namespace

bool RecallTypePrefix(ParserCursor *cursor, TypePrefix *prefix) {
    const unsigned char *pos = cursor->Pos;
    const RememberedType &entry = EntryFor(pos);
    if (entry.Start != pos || entry.Generation != Generation || !cursor->ReadBefore || cursor->ReadsSlowly ||
        !StillNamesType(entry))
        return false;
    *prefix = entry.Prefix;
    cursor->Pos += entry.Length;
    cursor->Line += entry.Lines;
    cursor->Column = entry.Column;
    return true;
}

void RememberTypePrefix(const CursorPlace &start, const ParserCursor *cursor, const TypePrefix &prefix) {
    const unsigned char *pos = start.Pos, *end = cursor->Pos;
    if (!cursor->ReadBefore || start.ReadsSlowly || cursor->ReadsSlowly || prefix.BaseType == nullptr ||
        end < pos || end - pos > MAX_LENGTH)
        return;
    SharedString typedefName = nullptr;
    bool specifierSeen = false;  // a word or name after the storage words
    for (; pos < end; pos += PassTokens.Widths[pos[0]]) {
        unsigned char code = pos[0];
        if (code == TokenEndOfLine || code == TokenStar)
            continue;
        if (!IsTypeWordToken(static_cast<TokenCode>(code)) && code != TokenIdentifier)
            return;  // a bracket or a body: not remembered
        if (code == TokenIdentifier && !specifierSeen)
            typedefName = NameInToken(pos + 2);
        specifierSeen |= !IsStorageWordToken(static_cast<TokenCode>(code));
    }
    if (pos != end)
        return;
    RememberedType &entry = EntryFor(start.Pos);
    entry.Start = start.Pos;
    entry.Prefix = prefix;
    entry.TypedefName = typedefName;
    entry.Generation = Generation;
    entry.Lines = static_cast<uint16_t>(cursor->Line - start.Line);
    entry.Column = cursor->Column;
    entry.Length = static_cast<uint8_t>(end - start.Pos);
}

void ForgetRememberedTypes() { Generation++; }
