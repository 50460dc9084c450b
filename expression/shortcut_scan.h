// What the shortcut's readers of token bytes share (shortcut_simple.cpp, shortcut_double.cpp,
// shortcut_records.cpp, shortcut_pointers.cpp): where a reader stands, the step after a name,
// and the cells they make over storage the program owns (elements, pointers' targets).
#pragma once
#include <cstdint>
#include "expression/shortcut_grammar.h"
#include "lexer/token_stream.h"
#include "types/owned_storage.h"
#include "types/variables.h"

// Where a reader stands: the cursor's place, written back only when it succeeds.
struct TokenScan {
    unsigned char *Pos;
    int16_t Line;
    uint8_t Column;
    int Depth = 0;           // brackets and indexes open
    bool CallAhead = false;  // stopped at a call
};

// After a name, as the general reader looks after one: the line ends before the next token
// passed, the column that token's; false where it is not an ordinary token.
inline bool PassAfterName(TokenScan *scan, unsigned char *next) {
    next = PassLineEndsAt(next, &scan->Line);
    scan->Pos = next;
    if (TokenReadKinds.Kinds[next[0]] == TokenReadSpecial)
        return false;
    scan->Column = next[1];
    return true;
}

// The next token, not read (TokenNone where it is not an ordinary one).
inline TokenCode NextTokenOf(const TokenScan *scan) {
    int16_t line = scan->Line;
    unsigned char *pos = PassLineEndsAt(scan->Pos, &line);
    return TokenReadKinds.Kinds[pos[0]] == TokenReadSpecial ? TokenNone : static_cast<TokenCode>(pos[0]);
}

// A cell over a value in storage the program owns (an element, a pointer's target).
inline void SetStorageCell(ValueCell *cell, TypeDesc *type, unsigned char *data, bool assignable) {
    *cell = ValueCell{};
    cell->Type = type;
    cell->Data = data;
    cell->IsAssignable = assignable;
}

// The target of a pointer to an int kind, in memory the program owns: a cell over it, assignable
// unless it is read-only storage; false for any other pointer or target, where the general
// reader's access check could report.
inline bool SetTargetCell(ValueCell *target, const ValueCell *pointer) {
    TypeDesc *type = pointer->Type;
    if (type->Kind != KindPointer || !IsIntegerKind(type->Parent->Kind))
        return false;
    unsigned char *address = LoadPointer(pointer->Data);
    bool writable;
    if (address == nullptr || !ProbeTargetAccess(type->Parent, address, &writable))
        return false;
    SetStorageCell(target, type->Parent, address, writable);
    return true;
}

// An array's element by its index: a cell over the array's own storage, assignable where the
// array is; false for an index outside the array's length.
inline bool SetElementCell(ValueCell *element, const ValueCell *array, int32_t index) {
    TypeDesc *type = array->Type;
    if (index < 0 || index >= type->ElementCount)
        return false;
    SetStorageCell(element, type->Parent, array->Data + static_cast<ptrdiff_t>(index) * type->Parent->Size,
                   array->IsAssignable);
    return true;
}

// "(" inner ")", the scan on the '(', the inner part read one level deeper by readInner(); false
// where that fails, the ')' is missing or the nesting would pass maxDepth.
template <typename ReadInner>
inline bool ReadBracketed(TokenScan *scan, unsigned char *open, int maxDepth, ReadInner readInner) {
    if (scan->Depth >= maxDepth)
        return false;
    scan->Column = open[1];
    scan->Pos = open + TokenWidthOfOrdinary(TokenOpenParen);
    scan->Depth++;
    bool read = readInner();
    scan->Depth--;
    unsigned char *close = PassLineEndsAt(scan->Pos, &scan->Line);
    if (!read || close[0] != TokenCloseParen)
        return false;
    scan->Column = close[1];
    scan->Pos = close + TokenWidthOfOrdinary(TokenCloseParen);
    return true;
}
