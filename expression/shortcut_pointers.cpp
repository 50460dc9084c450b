// The pointer statements of the expression shortcut, looked at before the shortcut proper: the
// commonest statements of pointer walks over strings and arrays,
//   name "++" | name "--"
//   "*" name assignment-operator value
// where the name is a pointer variable's, stepped as the general reader steps it, and a store's
// target is that of a pointer to an int kind, in writable memory the program owns; the value is
// "*" name of such a pointer, an int-kind name or an int or char literal, stored (and combined,
// for a compound assignment) as into an int-kind variable. "*p++" steps the pointer, and is no
// store. Wherever the general reader could report (a null or read-only pointer, a target
// outside owned memory, a division by zero) they decline with nothing done.
// Tested by tests/programs/expressions/shortcut_pointers, shortcut_target_stores, by
// tests/programs/robustness/copy_past_global, store_into_freed and with the shortcut.
#include "expression/shortcut_pointers.h"
#include <cstdint>
#include "core/data_access.h"
#include "expression/integer_operators.h"
#include "expression/operator_classes.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_scan.h"
#include "expression/shortcut_values.h"
#include "expression/values.h"

[[gnu::noinline]] bool RunPointerStep(ParserCursor *cursor, ValueCell *pointer) {
    int16_t line = cursor->Line;
    unsigned char *step = PassLineEndsAt(cursor->Pos, &line);
    auto op = static_cast<TokenCode>(step[0]);
    if (!IsStepToken(op))
        return false;
    int16_t nextLine = line;
    unsigned char *next = PassLineEndsAt(step + TokenWidthOfOrdinary(op), &nextLine);
    unsigned char *address;
    if (TokenReadKinds.Kinds[next[0]] == TokenReadSpecial || !EndsExpression(static_cast<TokenCode>(next[0])) ||
        pointer->Data == nullptr || !pointer->IsAssignable || (address = LoadPointer(pointer->Data)) == nullptr)
        return false;
    StorePointer(pointer->Data, shortcut::OffsetAddress(address, int64_t(StepOf(op)) * PointerStep(pointer->Type)));
    cursor->Pos = step + TokenWidthOfOrdinary(op);
    cursor->Line = line;
    cursor->Column = step[1];
    return true;
}

namespace {

// The value a store takes, up to the expression's end: "*" name of a pointer to an int kind (its
// target in memory the program owns), an int-kind variable's name, or an int or char literal.
bool ReadStoredValue(TokenScan *scan, int32_t *value) {
    unsigned char *pos = PassLineEndsAt(scan->Pos, &scan->Line);
    ValueCell *variable;
    ValueCell target;
    switch (pos[0]) {
    case TokenIntegerLiteral:
    case TokenCharLiteral:
        *value = pos[0] == TokenIntegerLiteral ? LoadInt(pos + 2) : pos[2];
        scan->Column = pos[1];
        scan->Pos = pos + TokenWidthOfOrdinary(pos[0]);
        break;
    case TokenStar:
        pos = PassLineEndsAt(pos + TokenWidthOfOrdinary(TokenStar), &scan->Line);
        if (pos[0] != TokenIdentifier || !PassAfterName(scan, pos + TokenWidthOfOrdinary(TokenIdentifier)) ||
            (variable = VisibleValue(NameInToken(pos + 2))) == nullptr || !SetTargetCell(&target, variable))
            return false;
        *value = IntegerOperand(&target);
        break;
    case TokenIdentifier:
        if (!PassAfterName(scan, pos + TokenWidthOfOrdinary(TokenIdentifier)) ||
            (variable = VisibleValue(NameInToken(pos + 2))) == nullptr || !IsIntegerKind(variable->Type->Kind))
            return false;
        *value = IntegerOperand(variable);
        break;
    default:
        return false;
    }
    return EndsExpression(NextTokenOf(scan));
}

}  // namespace

[[gnu::noinline]] bool RunTargetStore(ParserCursor *cursor) {
    TokenScan scan{cursor->Pos, cursor->Line, cursor->Column};
    unsigned char *name = PassLineEndsAt(scan.Pos + TokenWidthOfOrdinary(TokenStar), &scan.Line);
    if (name[0] != TokenIdentifier || !PassAfterName(&scan, name + TokenWidthOfOrdinary(TokenIdentifier)))
        return false;
    auto op = static_cast<TokenCode>(scan.Pos[0]);
    ValueCell *pointer;
    ValueCell target;
    int32_t value;
    if (!IsAssignmentToken(op) || (pointer = VisibleValue(NameInToken(name + 2))) == nullptr ||
        !SetTargetCell(&target, pointer) || !target.IsAssignable)
        return false;
    scan.Column = scan.Pos[1];
    scan.Pos += TokenWidthOfOrdinary(op);
    if (!ReadStoredValue(&scan, &value) ||
        (op != TokenAssign && !IntegerArithmetic(CompoundArithmetic(op), IntegerOperand(&target), value, &value)))
        return false;
    StoreIntegerValue(&target, value);  // what the assignment does to a writable target
    cursor->Pos = scan.Pos;
    cursor->Line = scan.Line;
    cursor->Column = scan.Column;
    return true;
}
