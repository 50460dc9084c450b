// The record form of the expression shortcut, tried before its reader: the copy of a struct or
// union, the commonest statement over arrays of records,
//   record "=" record
// where a record is a part of a variable (shortcut_parts.h) of a struct or union type, the
// source's type the destination's. Read straight from the token bytes, with the cursor left
// where the general reader leaves it (after a variable's name the line ends before the next
// token passed, the column that token's). Taken as a statement only.
// Tested by tests/programs/expressions/shortcut_records and with the shortcut.
#include "expression/shortcut_records.h"
#include <cstdint>
#include <cstring>
#include "core/data_access.h"
#include "expression/integer_operators.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_parts.h"
#include "expression/shortcut_scan.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "types/owned_storage.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// The next token's place, its line ends passed and counted into *line (not read).
inline unsigned char *NextAt(const TokenScan *scan, int32_t *line) {
    *line = scan->Line;
    return PassLineEndsAt(scan->Pos, line);
}

// Reads the token at pos (the next one, with its line), an ordinary one.
inline void TakeAt(TokenScan *scan, unsigned char *pos, int32_t line) {
    scan->Line = line;
    scan->Column = pos[1];
    scan->Pos = pos + TokenWidthOfOrdinary(pos[0]);
}

inline bool TakeIf(TokenScan *scan, TokenCode token) {
    int32_t line;
    unsigned char *pos = NextAt(scan, &line);
    if (pos[0] != token)
        return false;
    TakeAt(scan, pos, line);
    return true;
}

// After a variable's name (the scan right behind it), as the general reader looks after one;
// false at a call or where the next token is not an ordinary one.
bool PassName(TokenScan *scan) { return PassAfterName(scan, scan->Pos) && scan->Pos[0] != TokenOpenParen; }

// The variable whose name is the next token, read; null for anything else.
ValueCell *ReadVariable(TokenScan *scan) {
    int32_t line;
    unsigned char *pos = NextAt(scan, &line);
    if (pos[0] != TokenIdentifier)
        return nullptr;
    TakeAt(scan, pos, line);
    ValueCell *variable = VisibleValue(NameInToken(pos + 2));
    return variable != nullptr && PassName(scan) ? variable : nullptr;
}

// The copy of a record, in line for the commonest sizes, 8 to 16 bytes, as two words that may
// overlap; both are read before either is written, so it moves as memmove does.
inline void CopyRecord(unsigned char *to, const unsigned char *from, size_t size) {
    constexpr size_t word = sizeof(uint64_t);
    if (size < word || size > 2 * word) {
        std::memmove(to, from, size);
        return;
    }
    auto head = LoadValue<uint64_t>(from);
    auto tail = LoadValue<uint64_t>(from + size - word);
    StoreValue(to, head);
    StoreValue(to + size - word, tail);
}

// record "=" record after the destination's variable (its name read): the copy. In line, with
// both readings of its parts.
[[gnu::always_inline]] inline bool ReadCopy(TokenScan *scan, ValueCell *destination) {
    ValueCell to;
    ValueCell from;
    ValueCell *source;
    if (!ReadPartOf(scan, destination, &to) || !IsRecordKind(to.Type->Kind) || !to.IsAssignable ||
        !TakeIf(scan, TokenAssign) || (source = ReadVariable(scan)) == nullptr || !ReadPartOf(scan, source, &from) ||
        from.Type != to.Type || !EndsExpression(NextTokenOf(scan)))
        return false;
    CopyRecord(to.Data, from.Data, static_cast<size_t>(to.Type->Size));
    return true;
}

}  // namespace

// Out of line: the simple forms before it keep a small frame.
[[gnu::noinline]] bool ReadRecordShortcut(ParserCursor *cursor, ValueCell *given) {
    TokenScan scan{cursor->Pos, cursor->Line, cursor->Column};
    if (!PassName(&scan) || !ReadCopy(&scan, given))
        return false;
    MoveCursorTo(cursor, scan);
    return true;
}
