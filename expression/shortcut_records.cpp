// The record forms of the expression shortcut, tried before its reader: the copy of a struct or
// union and the comparison of their int-kind members, the commonest statements and conditions
// over arrays of records,
//   record "=" record
//   member operator value
// where a record is a struct or union variable or an element of an array of them, indexed by a
// number or by two of them joined by "+" or "-"; a member is a record "." name of an int kind; a
// number is an int-kind name or an int or char literal, a value a member or a number; and the
// operator only computes and is not "&&" or "||". An index must lie inside the array's length,
// so the element is the array's own storage and no access check can fail. Read straight from
// the token bytes, with the cursor left where the general reader leaves it (after a variable's
// name the line ends before the next token passed, the column that token's). Copies are taken
// as statements only, comparisons where their number is used.
// Tested by tests/programs/expressions/shortcut_records and with the shortcut.
#include "expression/shortcut_records.h"
#include <cstdint>
#include <cstring>
#include "core/data_access.h"
#include "core/symbol_table.h"
#include "expression/integer_operators.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_scan.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// A record or member: its type, its storage and whether it may be written.
struct Place {
    TypeDesc *Type;
    unsigned char *Data;
    bool Assignable;
};

// The next token's place, its line ends passed and counted into *line (not read).
inline unsigned char *NextAt(const TokenScan *scan, int16_t *line) {
    *line = scan->Line;
    return PassLineEndsAt(scan->Pos, line);
}

// Reads the token at pos (the next one, with its line), an ordinary one.
inline void TakeAt(TokenScan *scan, unsigned char *pos, int16_t line) {
    scan->Line = line;
    scan->Column = pos[1];
    scan->Pos = pos + TokenWidthOfOrdinary(pos[0]);
}

inline bool TakeIf(TokenScan *scan, TokenCode token) {
    int16_t line;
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
    int16_t line;
    unsigned char *pos = NextAt(scan, &line);
    if (pos[0] != TokenIdentifier)
        return nullptr;
    TakeAt(scan, pos, line);
    ValueCell *variable = VisibleValue(NameInToken(pos + 2));
    return variable != nullptr && PassName(scan) ? variable : nullptr;
}

// An int-kind variable or an int or char literal.
bool ReadNumber(TokenScan *scan, int32_t *number) {
    int16_t line;
    unsigned char *pos = NextAt(scan, &line);
    if (pos[0] == TokenIntegerLiteral || pos[0] == TokenCharLiteral) {
        *number = pos[0] == TokenIntegerLiteral ? LoadInt(pos + 2) : pos[2];
        TakeAt(scan, pos, line);
        return true;
    }
    ValueCell *variable = ReadVariable(scan);
    if (variable == nullptr || !IsIntegerKind(variable->Type->Kind))
        return false;
    *number = IntegerOperand(variable);
    return true;
}

// A record after its variable's name (read): the variable itself, or "[" index "]" of an array.
bool ReadRecord(TokenScan *scan, ValueCell *variable, Place *record) {
    TypeDesc *type = variable->Type;
    *record = Place{type, variable->Data, variable->IsAssignable != 0};
    if (type->Kind != KindArray)
        return IsRecordKind(type->Kind);
    int32_t index;
    if (!IsRecordKind(type->Parent->Kind) || !TakeIf(scan, TokenOpenSquare) || !ReadNumber(scan, &index))
        return false;
    TokenCode op = NextTokenOf(scan);
    if (op == TokenPlus || op == TokenMinus) {
        int32_t other;
        TakeIf(scan, op);
        if (!ReadNumber(scan, &other) || !IntegerArithmetic(op, index, other, &index))
            return false;
    }
    if (index < 0 || index >= type->ElementCount || !TakeIf(scan, TokenCloseSquare))
        return false;
    record->Type = type->Parent;
    record->Data += static_cast<ptrdiff_t>(index) * type->Parent->Size;
    return true;
}

// "." name of an int kind after a record.
bool ReadMember(TokenScan *scan, Place *record, int32_t *number) {
    int16_t line;
    if (!TakeIf(scan, TokenDot))
        return false;
    unsigned char *pos = NextAt(scan, &line);
    if (pos[0] != TokenIdentifier || record->Type->MemberTable == nullptr || record->Data == nullptr)
        return false;
    TakeAt(scan, pos, line);
    SymbolEntry *entry = TableFind(record->Type->MemberTable, NameInToken(pos + 2));
    if (entry == nullptr || !IsIntegerKind(entry->Value->Type->Kind))
        return false;
    ValueCell member{};
    member.Type = entry->Value->Type;
    member.Data = record->Data + LoadInt(entry->Value->Data);
    *number = IntegerOperand(&member);
    return true;
}

// A member, or a number where it is not one.
bool ReadValue(TokenScan *scan, int32_t *number) {
    int16_t line;
    unsigned char *pos = NextAt(scan, &line);
    if (pos[0] != TokenIdentifier)
        return ReadNumber(scan, number);
    ValueCell *variable = ReadVariable(scan);
    if (variable == nullptr)
        return false;
    if (IsIntegerKind(variable->Type->Kind)) {
        *number = IntegerOperand(variable);
        return true;
    }
    Place record;
    return HoldsRecords(variable) && ReadRecord(scan, variable, &record) && ReadMember(scan, &record, number);
}

// record "=" record after the destination's variable (its name read): the copy.
bool ReadCopy(TokenScan *scan, ValueCell *destination) {
    Place to;
    Place from;
    ValueCell *source;
    if (!ReadRecord(scan, destination, &to) || !to.Assignable || !TakeIf(scan, TokenAssign) ||
        (source = ReadVariable(scan)) == nullptr || !ReadRecord(scan, source, &from) || from.Type != to.Type ||
        !EndsExpression(NextTokenOf(scan)))
        return false;
    std::memmove(to.Data, from.Data, static_cast<size_t>(to.Type->Size));
    return true;
}

// member operator value, up to the end of the expression.
bool ReadComparison(TokenScan *scan, int32_t *number) {
    ValueCell *variable = ReadVariable(scan);
    Place record;
    int32_t right;
    if (variable == nullptr || !HoldsRecords(variable) || !ReadRecord(scan, variable, &record) ||
        !ReadMember(scan, &record, number))
        return false;
    TokenCode op = NextTokenOf(scan);
    if (!IsChainOperator(op) || op == TokenLogicalAnd || op == TokenLogicalOr)
        return false;
    TakeIf(scan, op);
    return ReadValue(scan, &right) && EndsExpression(NextTokenOf(scan)) && IntegerArithmetic(op, *number, right, number);
}

}  // namespace

// Out of line: the simple forms before it keep a small frame.
[[gnu::noinline]] bool ReadRecordShortcut(ParserCursor *cursor, SharedString name, ValueCell *given,
                                          ShortcutUse use, ShortcutResult *outcome, int32_t *number) {
    TokenScan scan{cursor->Pos, cursor->Line, cursor->Column};
    if (name != nullptr) {
        if (use != ShortcutUse::Effect || given == nullptr || !PassName(&scan) || !ReadCopy(&scan, given))
            return false;
        *outcome = ShortcutDone;
    } else {
        if (use == ShortcutUse::Cell || !ReadComparison(&scan, number))
            return false;
        *outcome = use == ShortcutUse::Effect ? ShortcutDone : ShortcutNumber;
    }
    cursor->Pos = scan.Pos;
    cursor->Line = scan.Line;
    cursor->Column = scan.Column;
    return true;
}
