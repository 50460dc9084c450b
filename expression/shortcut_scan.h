// What the shortcut's readers of token bytes share (shortcut_simple.cpp, shortcut_double.cpp,
// shortcut_records.cpp, shortcut_pointers.cpp): where a reader stands, the step after a name,
// and the cells they make over storage the program owns (elements, pointers' targets).
#pragma once
#include <cstdint>
#include "core/data_access.h"
#include "expression/shortcut_grammar.h"
#include "lexer/token_stream.h"
#include "types/owned_storage.h"
#include "types/types.h"
#include "types/variables.h"

// Where a reader stands: the cursor's place, written back only when it succeeds.
struct TokenScan {
    unsigned char *Pos;
    int32_t Line;
    uint8_t Column;
    int Depth = 0;           // brackets and indexes open
    bool CallAhead = false;  // stopped at a call
};

// Moves the cursor (or a scan that a reader worked on a copy of) to where a reader that
// succeeded on a scan stands.
template <typename Place>
inline void MoveCursorTo(Place *cursor, const TokenScan &scan) {
    cursor->Pos = scan.Pos;
    cursor->Line = scan.Line;
    cursor->Column = scan.Column;
}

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
    int32_t line = scan->Line;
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

// The element at the index that the int variable named at name gives, offset, the ']' at close;
// readOther() where the name is not an int variable's.
template <typename ReadOther>
inline bool ReadElementByName(TokenScan *scan, ValueCell *array, ValueCell *element, const unsigned char *name,
                              int32_t offset, unsigned char *close, ReadOther readOther) {
    ValueCell *index = VisibleValue(NameInToken(name + 2));
    if (index == nullptr || index->Type->Kind != KindInt)
        return readOther();
    if (!SetElementCell(element, array, WrapAdd(LoadInt(index->Data), offset)))
        return false;
    scan->Column = close[1];
    scan->Pos = close + TokenWidthOfOrdinary(TokenCloseSquare);
    return true;
}

// array "[" index "]", the scan on the '[': the element as SetElementCell gives it. The
// commonest indexes, an int variable and an int variable "+" or "-" a literal from 0 to 255 (a
// char literal in the buffer) with the brackets on their line, are read here in line; any
// other form is readOther()'s.
template <typename ReadOther>
inline bool ReadElementAt(TokenScan *scan, ValueCell *array, ValueCell *element, ReadOther readOther) {
    unsigned char *open = scan->Pos;
    unsigned char *name = open + TokenWidthOfOrdinary(TokenOpenSquare);
    if (open[0] != TokenOpenSquare || name[0] != TokenIdentifier)
        return readOther();
    unsigned char *step = name + TokenWidthOfOrdinary(TokenIdentifier);
    if (step[0] == TokenCloseSquare)
        return ReadElementByName(scan, array, element, name, 0, step, readOther);
    unsigned char *literal = step + TokenWidthOfOrdinary(TokenPlus);  // as wide as "-"
    unsigned char *close = literal + TokenWidthOfOrdinary(TokenCharLiteral);
    if ((step[0] != TokenPlus && step[0] != TokenMinus) || literal[0] != TokenCharLiteral || close[0] != TokenCloseSquare)
        return readOther();
    return ReadElementByName(scan, array, element, name, step[0] == TokenPlus ? literal[2] : -literal[2], close,
                             readOther);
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
