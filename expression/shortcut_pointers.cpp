// The pointer statements of the expression shortcut, looked at before the shortcut proper: the
// commonest statements of pointer walks over strings and arrays,
//   name "++" | name "--" | name "=" source
//   "*" name assignment-operator value
// where the name is a pointer variable's, stepped and assigned as the general reader steps and
// assigns it; a source is an array's name, a pointer's or "&" of an element; a store's target
// is that of a pointer to an int kind, in writable memory the program owns; and the value is
// "*" name of such a pointer, an int-kind name or an int or char literal, stored (and combined,
// for a compound assignment) as into an int-kind variable. "*p++" steps the pointer, and is no
// store. Wherever the general reader could report (a null or read-only pointer, a target
// outside owned memory, a division by zero) they decline with nothing done.
// Tested by tests/programs/expressions/shortcut_pointers, shortcut_pointer_assignments,
// shortcut_target_stores, tests/programs/robustness/copy_past_global, store_into_freed and
// with the shortcut.
#include "expression/shortcut_pointers.h"
#include <cstdint>
#include "core/data_access.h"
#include "expression/integer_operators.h"
#include "expression/operator_classes.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_scan.h"
#include "expression/shortcut_simple.h"
#include "expression/shortcut_values.h"
#include "expression/values.h"

namespace {

// The address "=" gives a pointer of the type, as the general reader assigns it, from the
// commonest sources up to the expression's end (the scan behind the "="): an array of its
// target type by name, a pointer of its own type, or "&" of an element of an array inside its
// length whose pointer type is its own.
bool ReadPointerSource(TokenScan *scan, ParserCursor *cursor, TypeDesc *type, unsigned char **address) {
    unsigned char *pos = PassLineEndsAt(scan->Pos, &scan->Line);
    bool addressOf = pos[0] == TokenAmpersand;
    if (addressOf)
        pos = PassLineEndsAt(pos + TokenWidthOfOrdinary(TokenAmpersand), &scan->Line);
    if (pos[0] != TokenIdentifier || !PassAfterName(scan, pos + TokenWidthOfOrdinary(TokenIdentifier)))
        return false;
    ValueCell *source = VisibleValue(NameInToken(pos + 2));
    if (source == nullptr || source->Data == nullptr)
        return false;
    TypeDesc *sourceType = source->Type;
    if (addressOf) {
        ValueCell element;
        if (sourceType->Kind != KindArray ||
            !ReadSimpleIndex(&scan->Pos, &scan->Line, &scan->Column, source, &element) || !element.IsAssignable ||
            GetDerivedType(cursor, element.Type, KindPointer, 0, EmptyString, true) != type)
            return false;
        *address = element.Data;
    } else if (sourceType->Kind == KindArray && sourceType->Parent == type->Parent) {
        *address = source->Data;
    } else if (sourceType == type) {
        *address = LoadPointer(source->Data);
    } else {
        return false;
    }
    return EndsExpression(NextTokenOf(scan));
}

// "=" and a source after a pointer variable's name (assign: the "=", on the line given):
// assigned. Out of line: the step beside it keeps a small frame.
[[gnu::noinline]] bool RunPointerAssignment(ParserCursor *cursor, ValueCell *pointer, unsigned char *assign,
                                            int32_t line) {
    TokenScan scan{assign + TokenWidthOfOrdinary(TokenAssign), line, assign[1]};
    unsigned char *address;
    if (!ReadPointerSource(&scan, cursor, pointer->Type, &address))
        return false;
    StorePointer(pointer->Data, address);
    MoveCursorTo(cursor, scan);
    return true;
}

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

[[gnu::noinline]] bool RunAfterPointerName(ParserCursor *cursor, ValueCell *pointer) {
    int32_t line = cursor->Line;
    unsigned char *at = PassLineEndsAt(cursor->Pos, &line);
    auto op = static_cast<TokenCode>(at[0]);
    if (pointer->Data == nullptr || !pointer->IsAssignable)
        return false;
    if (op == TokenAssign)
        return RunPointerAssignment(cursor, pointer, at, line);
    if (!IsStepToken(op))
        return false;
    int32_t nextLine = line;
    unsigned char *next = PassLineEndsAt(at + TokenWidthOfOrdinary(op), &nextLine);
    unsigned char *address;
    if (TokenReadKinds.Kinds[next[0]] == TokenReadSpecial || !EndsExpression(static_cast<TokenCode>(next[0])) ||
        (address = LoadPointer(pointer->Data)) == nullptr)
        return false;
    StorePointer(pointer->Data, shortcut::OffsetAddress(address, int64_t(StepOf(op)) * PointerStep(pointer->Type)));
    cursor->Pos = at + TokenWidthOfOrdinary(op);
    cursor->Line = line;
    cursor->Column = at[1];
    return true;
}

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
    MoveCursorTo(cursor, scan);
    return true;
}
