// The operators on addresses: "&", "*", indexing, and the short list of forms that pointers take
// part in (stepping, adding and subtracting numbers, comparing with 0 and with each other, the
// element difference of two pointers). Addresses are whole host pointers; arithmetic on them
// wraps around like unsigned numbers. Pointers are deliberately not numbers here: "!p", "p && q"
// and "p < q" are invalid operations. Tested in tests/unit/expression_test.cpp.
#include <cstdint>
#include "core/data_access.h"
#include "core/report.h"
#include "expression/integer_operators.h"
#include "expression/operator_classes.h"
#include "expression/stack_layout.h"
#include "expression/values.h"
#include "types/owned_storage.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

unsigned char *OffsetAddress(unsigned char *address, int64_t bytes) {
    return reinterpret_cast<unsigned char *>(reinterpret_cast<uintptr_t>(address) + static_cast<uintptr_t>(bytes));
}

unsigned char *NonNullAddress(ParserCursor *cursor, ValueCell *pointer) {
    unsigned char *address = LoadPointer(pointer->Data);
    if (address == nullptr)
        ErrorAtCursor(cursor, "invalid use of a NULL pointer");
    return address;
}

// "++" or "--" on a pointer lvalue: the checks in their fixed order, whatever the operator;
// gives the old address and leaves the new one stored.
unsigned char *StepPointer(ParserCursor *cursor, TokenCode op, ValueCell *pointer) {
    unsigned char *address = NonNullAddress(cursor, pointer);
    if (!pointer->IsAssignable)
        ErrorAtCursor(cursor, "can't assign to this");
    if (!IsStepToken(op))
        InvalidOperation(cursor);
    StorePointer(pointer->Data, OffsetAddress(address, int64_t(StepOf(op)) * PointerStep(pointer->Type)));
    return address;
}

}  // namespace

int PointerStep(TypeDesc *pointerType) {
    TypeDesc *target = pointerType->Parent;
    int step = target->Kind == KindArray ? target->Size : SizeOfType(target, 0, true);
    return step > 0 ? step : 1;
}

void PushPointerResult(ParserCursor *cursor, ExprStackNode **top, TypeDesc *pointerType, unsigned char *address) {
    StorePointer(PushNewValueOfType(cursor, top, pointerType)->Data, address);
}

// "&" lvalue: a pointer to it. Temporaries on the stack have no lasting address.
void PushAddressOf(ParserCursor *cursor, ExprStackNode **top, ValueCell *operand) {
    if ((!operand->IsAssignable && !IsReadOnlyStorage(operand->Data)) || operand->DataOnStack)
        ErrorAtCursor(cursor, "can't get the address of this");
    TypeDesc *pointerType = GetDerivedType(cursor, operand->Type, KindPointer, 0, EmptyString, true);
    PushPointerResult(cursor, top, pointerType, operand->Data);
}

// "*" pointer: its target; "*" array: the first element.
StoragePart ContentsPart(ParserCursor *cursor, ValueCell *operand) {
    TypeKind kind = operand->Type->Kind;
    if (kind == KindPointer) {
        TypeDesc *targetType;
        bool isLValue;
        unsigned char *target = PointerTarget(cursor, operand, nullptr, nullptr, &targetType, &isLValue);
        if (target == nullptr)
            ErrorAtCursor(cursor, "NULL pointer dereference");
        isLValue = CheckPointerAccess(cursor, targetType, target) && isLValue;
        return {nullptr, targetType, target, isLValue, nullptr};
    }
    if (kind != KindArray || !CheckElementAccess(cursor, operand, operand->Type->Parent, operand->Data))
        InvalidOperation(cursor);
    return {operand, operand->Type->Parent, operand->Data, operand->IsAssignable != 0, operand->LValueOwner};
}

void PushContentsOf(ParserCursor *cursor, ExprStackNode **top, ValueCell *operand) {
    PushPartOf(cursor, top, ContentsPart(cursor, operand));
}

// index: container "[" number "]". Lengths are not checked. An element reached through a
// pointer is an lvalue like the target of "*"; an array's element is one when the array is.
StoragePart IndexedPart(ParserCursor *cursor, ValueCell *container, ValueCell *index) {
    if (!IsNumericKind(index->Type->Kind))
        ErrorAtCursor(cursor, "array index must be an integer");
    int64_t position = ReadInteger(index);
    TypeDesc *type = container->Type;
    if (type->Kind == KindPointer) {
        unsigned char *address = LoadPointer(container->Data);
        if (address == nullptr)
            ErrorAtCursor(cursor, "NULL pointer dereference");
        unsigned char *element = OffsetAddress(address, position * PointerStep(type));
        bool writable = CheckPointerAccess(cursor, type->Parent, element);
        return {nullptr, type->Parent, element, writable, nullptr};
    }
    if (type->Kind != KindArray)
        ErrorAtCursor(cursor, "this %t is not an array", type);
    unsigned char *element = OffsetAddress(container->Data, position * type->Parent->Size);
    CheckElementAccess(cursor, container, type->Parent, element);
    return {container, type->Parent, element, container->IsAssignable != 0, container->LValueOwner};
}

void PushIndexed(ParserCursor *cursor, ExprStackNode **top, ValueCell *container, ValueCell *index) {
    PushPartOf(cursor, top, IndexedPart(cursor, container, index));
}

void PointerPrefixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand) {
    StepPointer(cursor, op, operand);
    PushPointerResult(cursor, top, operand->Type, LoadPointer(operand->Data));
}

void PointerPostfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand) {
    PushPointerResult(cursor, top, operand->Type, StepPointer(cursor, op, operand));
}

// pointer op number: tests against 0, moves by whole steps, assignment of 0.
void PointerNumberOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *pointer,
                           ValueCell *number) {
    int64_t n = ReadInteger(number);
    int64_t bytes = n * PointerStep(pointer->Type);
    switch (op) {
    case TokenEqualEqual:
    case TokenNotEqual:
        if (n != 0)
            InvalidOperation(cursor);
        return PushIntResult(cursor, top, (LoadPointer(pointer->Data) == nullptr) == (op == TokenEqualEqual));
    case TokenPlus:
    case TokenMinus:
        return PushPointerResult(cursor, top, pointer->Type,
                                 OffsetAddress(NonNullAddress(cursor, pointer), op == TokenPlus ? bytes : -bytes));
    case TokenAssign:
        if (n != 0)
            InvalidOperation(cursor);
        AssignValue(cursor, pointer, number, false, nullptr, 0, false);
        return PushGivenBack(cursor, top, pointer);
    case TokenPlusAssign:
    case TokenMinusAssign: {
        unsigned char *address = NonNullAddress(cursor, pointer);
        if (!pointer->IsAssignable)
            ErrorAtCursor(cursor, "can't assign to this");
        StorePointer(pointer->Data, OffsetAddress(address, op == TokenPlusAssign ? bytes : -bytes));
        return PushGivenBack(cursor, top, pointer);
    }
    default:
        InvalidOperation(cursor);
    }
}

// pointer op pointer: equality of the whole addresses, and the difference in elements of the
// left pointer's target.
void PointerPairOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *bottom,
                         ValueCell *topOperand) {
    auto left = reinterpret_cast<uintptr_t>(LoadPointer(bottom->Data));
    auto right = reinterpret_cast<uintptr_t>(LoadPointer(topOperand->Data));
    switch (op) {
    case TokenEqualEqual:
        return PushIntResult(cursor, top, left == right);
    case TokenNotEqual:
        return PushIntResult(cursor, top, left != right);
    case TokenMinus: {
        int64_t elements = static_cast<int64_t>(left - right) / PointerStep(bottom->Type);
        return PushIntResult(cursor, top, WrapInt(static_cast<uint32_t>(elements)));
    }
    default:
        InvalidOperation(cursor);
    }
}
