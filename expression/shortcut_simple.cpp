// The simple forms of the expression shortcut, tried before its reader: at an expression's start
// a chain "a { op b }", after a given assignable int-kind name or element its assignment,
// compound assignment or step of such a chain. Operands are int-kind variables,
// int and char literals, literal macros, elements of int-kind arrays inside their length,
// other int-kind parts of variables (elements and members, shortcut_members.h), targets of
// pointers to int kinds and bracketed chains; the operators only compute. Where a cell is
// wanted, also a lone variable of any other data kind. Read straight from the token bytes, with
// the cursor left where the general reader leaves it (after a name the line ends before the
// next token passed, the column that token's).
// Tested by tests/programs/expressions/shortcut_simple, shortcut_lone and shortcut_members, and
// with the shortcut.
#include "expression/shortcut_simple.h"
#include <cstdint>
#include "core/data_access.h"
#include "core/pool.h"
#include "expression/expression.h"
#include "expression/integer_operators.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_members.h"
#include "expression/shortcut_pairs.h"
#include "expression/shortcut_scan.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "types/owned_storage.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// Deeper indexes are left to the shortcut's reader.
constexpr int MaxIndexDepth = 3;

// The levels an operator of a chain can have.
constexpr int ChainLevelCount = HighestChainLevel - LowestLevel + 1;

bool ReadSimpleBracket(TokenScan *scan, unsigned char *open, int32_t *number, ValueCell **variable, bool *unconverted);

// The data kinds a lone name of which the simple forms take besides the int kinds.
bool IsOtherDataKind(TypeKind kind) {
#ifndef TARVO_INTEGER_ONLY
    if (kind == KindDouble)
        return true;
#endif
    return kind == KindPointer || kind == KindArray || kind == KindStruct || kind == KindUnion;
}

// "*" name of a pointer to an int kind (the scan on the '*'), its target in memory the program
// owns: the target's number. A target not followed by an operator or the expression's end (the
// store "*p = ...") is declined before its name is looked up.
[[gnu::noinline]] bool ReadSimpleTarget(TokenScan *scan, unsigned char *star, int32_t *number) {
    unsigned char *pos = PassLineEndsAt(star + TokenWidthOfOrdinary(TokenStar), &scan->Line);
    if (pos[0] != TokenIdentifier || !PassAfterName(scan, pos + TokenWidthOfOrdinary(TokenIdentifier)))
        return false;
    auto next = static_cast<TokenCode>(scan->Pos[0]);
    ValueCell *pointer;
    ValueCell target;
    if ((!IsChainOperator(next) && !EndsExpression(next)) || (pointer = VisibleValue(NameInToken(pos + 2))) == nullptr ||
        !SetTargetCell(&target, pointer))
        return false;
    *number = IntegerOperand(&target);
    return true;
}

// The rarer operands: "*" name and "(" chain ")"; each reader out of line keeps its own frame.
bool ReadSimpleOtherOperand(TokenScan *scan, unsigned char *pos, int32_t *number, ValueCell **variable,
                            bool *unconverted) {
    *unconverted = true;
    if (pos[0] == TokenStar)
        return ReadSimpleTarget(scan, pos, number);
    return pos[0] == TokenOpenParen && ReadSimpleBracket(scan, pos, number, variable, unconverted);
}

// One operand at the scan's place, the scan left behind it: an int-kind name, an int or char
// literal, a literal macro, an element of an int-kind array or another int-kind part, the
// target of a pointer to an int kind or a bracketed chain. *variable is a name's cell, else
// null; *unconverted for a literal macro, a char literal (0 to 255 are), an element or a part,
// whose lone value the general reader keeps of its own kind.
[[gnu::always_inline]] inline bool ReadSimpleOperand(TokenScan *scan, int32_t *number, ValueCell **variable,
                                                     bool *unconverted) {
    unsigned char *pos = PassLineEndsAt(scan->Pos, &scan->Line);
    *variable = nullptr;
    if (pos[0] == TokenIdentifier) [[likely]] {
        if (pos[TokenWidthOfOrdinary(TokenIdentifier)] == TokenOpenParen) {
            scan->CallAhead = true;
            return false;
        }
        ValueCell *cell = VisibleValue(NameInToken(pos + 2));
        if (cell == nullptr || !PassAfterName(scan, pos + TokenWidthOfOrdinary(TokenIdentifier)))
            return false;
        TypeKind kind = cell->Type->Kind;
        if (IsIntegerKind(kind)) [[likely]] {
            *number = IntegerOperand(cell);
            *variable = cell;
            *unconverted = false;
            return true;
        }
        *unconverted = true;
        if (kind == KindMacro)
            return SimpleMacroNumber(cell, number);
        ValueCell element;
        if (IsIntArray(cell) ? !ReadSimpleElement(scan, cell, &element)
                             : !HasOtherIntParts(cell->Type) || !ReadIntPartOf(scan, cell, &element))
            return false;
        *number = IntegerOperand(&element);
        return true;
    }
    if (pos[0] == TokenCharLiteral) {  // the literals from 0 to 255, the commoner
        *unconverted = true;
        *number = pos[2];
        scan->Pos = pos + TokenWidthOfOrdinary(TokenCharLiteral);
    } else if (pos[0] == TokenIntegerLiteral) {
        *unconverted = false;
        *number = LoadInt(pos + 2);
        scan->Pos = pos + TokenWidthOfOrdinary(TokenIntegerLiteral);
    } else {
        return ReadSimpleOtherOperand(scan, pos, number, variable, unconverted);
    }
    scan->Column = pos[1];
    return true;
}

// Takes the operator the scan stands on and the operand after it; *next is the token after that.
[[gnu::always_inline]] inline bool ReadSimpleStep(TokenScan *scan, int32_t *operand, TokenCode *next) {
    scan->Pos = PassLineEndsAt(scan->Pos, &scan->Line);
    scan->Column = scan->Pos[1];
    scan->Pos += TokenWidthOfOrdinary(TokenPlus);  // as wide as every operator
    ValueCell *variable;
    bool unconverted;
    if (!ReadSimpleOperand(scan, operand, &variable, &unconverted))
        return false;
    *next = NextTokenOf(scan);
    return true;
}

// a { op b } up to a token that ends the expression; *variable is a lone name's cell, else null.
[[gnu::always_inline]] inline bool ReadSimpleValue(TokenScan *scan, int32_t *value, ValueCell **variable,
                                                   bool *unconverted) {
    if (!ReadSimpleOperand(scan, value, variable, unconverted))
        return false;
    TokenCode op = NextTokenOf(scan);
    if (EndsExpression(op))
        return true;
    *variable = nullptr;
    *unconverted = false;
    int32_t right;
    TokenCode next;
    if (!IsChainOperator(op) || !ReadSimpleStep(scan, &right, &next))
        return false;
    if (!EndsExpression(next))
        return ReadSimpleChain(scan, *value, op, right, next, value);
    return IntegerArithmetic(op, *value, right, value);
}

// "(" chain ")", the scan on the '(': the chain's value (a lone name stays that name).
[[gnu::noinline]] bool ReadSimpleBracket(TokenScan *scan, unsigned char *open, int32_t *number, ValueCell **variable,
                                         bool *unconverted) {
    return ReadBracketed(scan, open, MaxIndexDepth, [&] { return ReadSimpleValue(scan, number, variable, unconverted); });
}

}  // namespace

// The operands that wait for their right side, with its operator, are held by rising level, so
// that a token of a level no higher applies those of its level and above first: the operators
// are applied by precedence, left to right. False for a division or remainder by zero: the
// general reader decides whether it is evaluated at all ("&&" and "||") and reports it.
bool ReadSimpleChain(TokenScan *scan, int32_t first, TokenCode op, int32_t second, TokenCode next, int32_t *value) {
    struct Pending {
        int32_t Left;
        TokenCode Op;
        int Level;
    };
    // Under the operands, a mark of a level below every token's.
    Pending pending[1 + ChainLevelCount];
    pending[0].Level = -1;
    pending[1] = {first, op, LevelOf(op)};
    Pending *top = &pending[1];
    int32_t right = second;
    for (;;) {
        int level = LevelOf(next);
        for (; top->Level >= level; top--) {
            if (!IntegerArithmetic(top->Op, top->Left, right, &right))
                return false;
        }
        if (level == 0)
            break;
        *++top = {right, next, level};
        if (!ReadSimpleStep(scan, &right, &next))
            return false;
    }
    *value = right;
    return EndsExpression(next);
}

bool ReadSimpleElement(TokenScan *scan, ValueCell *array, ValueCell *element) {
    if (scan->Pos[0] != TokenOpenSquare || scan->Depth >= MaxIndexDepth)
        return false;
    scan->Pos += TokenWidthOfOrdinary(TokenOpenSquare);
    scan->Depth++;
    int32_t index;
    ValueCell *variable;
    bool unconverted;
    bool read = ReadSimpleValue(scan, &index, &variable, &unconverted);
    scan->Depth--;
    if (!read || !SetElementCell(element, array, index))
        return false;
    unsigned char *close = PassLineEndsAt(scan->Pos, &scan->Line);
    if (close[0] != TokenCloseSquare)
        return false;
    scan->Column = close[1];
    scan->Pos = close + TokenWidthOfOrdinary(TokenCloseSquare);
    return true;
}

namespace {

// After an assignable int-kind name: "=" or a compound assignment and a simple value, or a
// postfix "++" or "--"; the number the assignment gives.
[[gnu::always_inline]] inline bool ReadSimpleAssignment(TokenScan *scan, ParserCursor *cursor, ValueCell *destination,
                                                        int32_t *value) {
    unsigned char *pos = PassLineEndsAt(scan->Pos, &scan->Line);
    auto op = static_cast<TokenCode>(pos[0]);
    bool step = IsStepToken(op);
    if (!step && !IsAssignmentToken(op))
        return false;
    scan->Pos = pos + TokenWidthOfOrdinary(op);
    scan->Column = pos[1];
    if (step) {
        if (!EndsExpression(NextTokenOf(scan)))
            return false;
        *value = AssignInteger(cursor, destination, WrapAdd(IntegerOperand(destination), StepOf(op)), true);
        return true;
    }
    ValueCell *variable;
    bool unconverted;
    if (!ReadSimpleValue(scan, value, &variable, &unconverted) ||
        (op != TokenAssign && !IntegerArithmetic(CompoundArithmetic(op), IntegerOperand(destination), *value, value)))
        return false;
    *value = AssignInteger(cursor, destination, *value, false);
    return true;
}

// After the name of given, an assignable int-kind variable or an int array: the assignment,
// compound assignment or step of ReadSimpleAssignment to the variable or to its element, read
// as the general reader reads the element; the number it gives. The scan's CallAhead tells of a
// call where it stops.
[[gnu::always_inline]] inline bool ReadNamedAssignment(TokenScan *scan, ParserCursor *cursor, ValueCell *given,
                                                       int32_t *value) {
    ValueCell element;
    ValueCell *destination = given;
    if (IsIntArray(given)) {
        if (!PassAfterName(scan, scan->Pos) || !ReadSimpleElement(scan, given, &element))
            return false;
        destination = &element;
    }
    return IsIntegerKind(destination->Type->Kind) && destination->IsAssignable &&
           ReadSimpleAssignment(scan, cursor, destination, value);
}

// A lone name of a variable of another data kind (a pointer, array, struct, union or double),
// for a use that takes the cell: the variable itself, as the general reader leaves it. Out of
// line, so that the commoner forms keep a small frame.
[[gnu::noinline]] bool ReadLoneVariable(ParserCursor *cursor, ValueCell **result) {
    TokenScan scan{cursor->Pos, cursor->Line, cursor->Column};
    unsigned char *pos = PassLineEndsAt(scan.Pos, &scan.Line);
    if (pos[0] != TokenIdentifier)
        return false;
    ValueCell *cell = VisibleValue(NameInToken(pos + 2));
    if (cell == nullptr || !IsOtherDataKind(cell->Type->Kind) ||
        !PassAfterName(&scan, pos + TokenWidthOfOrdinary(TokenIdentifier)) || !EndsExpression(NextTokenOf(&scan)))
        return false;
    MoveCursorTo(cursor, scan);
    ExprStackNode *top = nullptr;
    PushLValue(cursor, &top, cell, 0);
    *result = top->Value;
    StackPop(top, sizeof(ExprStackNode));
    return true;
}

// Where the simple reader gives up: at a call the shortcut's reader gives up too, so the
// expression is declined to the general reader at once.
bool GiveUp(bool atCall, ShortcutResult *outcome) {
    *outcome = ShortcutDeclined;
    return atCall;
}

}  // namespace

bool ReadSimpleShortcut(ParserCursor *cursor, SharedString name, ValueCell *given, ShortcutUse use,
                        ShortcutResult *outcome, ValueCell **result, int32_t *number) {
    TokenScan scan{cursor->Pos, cursor->Line, cursor->Column};
    int32_t value;
    ValueCell *variable = nullptr;
    if (name != nullptr) {
        if (!ReadNamedAssignment(&scan, cursor, given, &value))  // a function's name begins only calls
            return GiveUp(scan.CallAhead || given->Type->Kind == KindFunction, outcome);
    } else {
        bool unconverted;
        if (!ReadSimpleValue(&scan, &value, &variable, &unconverted) || (unconverted && use == ShortcutUse::Cell)) {
            if (use == ShortcutUse::Cell && !scan.CallAhead && ReadLoneVariable(cursor, result)) {
                *outcome = ShortcutCell;
                return true;
            }
            return GiveUp(scan.CallAhead, outcome);
        }
    }
    MoveCursorTo(cursor, scan);
    if (use == ShortcutUse::Effect) {
        *outcome = ShortcutDone;
    } else if (use == ShortcutUse::Number || use == ShortcutUse::Integer) {
        *number = value;
        *outcome = ShortcutNumber;
    } else {
        ExprStackNode *top = nullptr;
        if (variable != nullptr)
            PushLValue(cursor, &top, variable, 0);
        else
            PushIntResult(cursor, &top, value);
        *result = top->Value;
        StackPop(top, sizeof(ExprStackNode));
        *outcome = ShortcutCell;
    }
    return true;
}

namespace {

// A statement read on a scan of its own: run, the cursor left behind it where read takes it.
template <typename Read>
[[gnu::always_inline]] inline bool RunStatementScan(ParserCursor *cursor, Read read) {
    TokenScan scan{cursor->Pos, cursor->Line, cursor->Column};
    int32_t value;
    if (!read(&scan, &value))
        return false;
    MoveCursorTo(cursor, scan);
    return true;
}

}  // namespace

// Out of line, as the one below: the pair statements that pass their other values on keep
// their small frame.
[[gnu::noinline]] bool ReadSimpleStatement(ParserCursor *cursor, ValueCell *given) {
    return RunStatementScan(cursor, [&](TokenScan *scan, int32_t *value) {
        return ReadSimpleAssignment(scan, cursor, given, value);
    });
}

[[gnu::noinline]] bool ReadSimpleElementStatement(ParserCursor *cursor, ValueCell *array) {
    return RunStatementScan(cursor, [&](TokenScan *scan, int32_t *value) {
        return ReadNamedAssignment(scan, cursor, array, value);
    });
}

// Out of line: the pairs are taken before its frame is set up.
[[gnu::noinline]] NumberRead ReadSimpleChainNumber(ParserCursor *cursor) {
    TokenScan scan{cursor->Pos, cursor->Line, cursor->Column};
    int32_t number;
    ValueCell *variable;
    bool unconverted;  // a number's kind does not matter
    if (!ReadSimpleValue(&scan, &number, &variable, &unconverted))
        return NotRead;
    MoveCursorTo(cursor, scan);
    return NumberRead{number, true};
}

bool ReadSimpleIndex(unsigned char **pos, int32_t *line, uint8_t *column, ValueCell *array, ValueCell *element) {
    TokenScan scan{*pos, *line, *column};
    if (!ReadSimpleElement(&scan, array, element))
        return false;
    *pos = scan.Pos;
    *line = scan.Line;
    *column = scan.Column;
    return true;
}
