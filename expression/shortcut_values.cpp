// The shortcut's operators (shortcut_values.h): each computes what the general reader computes
// for the operands (results, conversions, pointer steps, lvalue rules, memory checks), and
// declines wherever the general reader would report or convert another way.
#include "expression/shortcut_values.h"
#include <cstdint>
#include <cstring>
#include "expression/expression.h"
#include "expression/floating_fast.h"
#include "expression/integer_operators.h"
#include "expression/operator_classes.h"
#include "expression/shortcut_grammar.h"
#include "expression/stack_layout.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "parser/declarations.h"
#include "types/owned_storage.h"

namespace shortcut {

int32_t IntOfOtherKind(Operand *operand) {
    // ReadInteger works on cells, so the operand is first wrapped in a local one that lives no
    // longer than this call.
    ValueCell cell = CellOf(operand);
    return ReadInteger(&cell);
}

// A value of the type reached through a pointer: only in memory the program owns; writable
// unless it is read-only storage.
bool SetTarget(Operand *operand, TypeDesc *type, unsigned char *address) {
    bool writable;
    // The probe comes before SetPart, so a declined target leaves the operand as it was.
    if (!ProbeTargetAccess(type, address, &writable))
        return false;
    SetPart(operand, type, address, writable);
    return true;
}

// An element of an array operand: inside the array it needs no further check.
bool SetElement(Operand *array, TypeDesc *type, unsigned char *address) {
    bool writable;
    // The probe runs just for an address that is not inside the array, so an index past the end is
    // not declined here by itself, unlike in SetElementCell, which compares the index with the
    // element count.
    if (!InsideArray(array->Type, array->Storage, type, address) && !ProbeTargetAccess(type, address, &writable))
        return false;
    SetPart(array, type, address, array->Assignable);
    return true;
}

// The value of a macro without parameters whose body is one number literal.
bool SetMacroValue(Operand *operand, ValueCell *macro) {
    TokenCode token;
    const unsigned char *value;
    if (!LiteralMacroBody(macro, &token, &value) || !SetNumberLiteral(operand, token, value))
        return false;
    operand->From = Origin::Macro;
    return true;
}

}  // namespace shortcut

bool LiteralMacroBody(ValueCell *macro, TokenCode *token, const unsigned char **value) {
    MacroInfo *info = MacroInfoOf(macro);
    const ParserCursor &body = info->BodyCursor;
    if (info->ParameterCount > 0 || body.FileName == EmptyString || body.IfTakenDepth < body.IfDepth)
        return false;
    int32_t lines = 0;
    unsigned char *pos = PassLineEndsAt(body.Pos, &lines);
    *token = static_cast<TokenCode>(pos[0]);
    if (*token != TokenIntegerLiteral && *token != TokenCharLiteral && *token != TokenFloatLiteral)
        return false;
    *value = pos + 2;
    return PassLineEndsAt(pos + TokenWidthOfOrdinary(*token), &lines)[0] == TokenEndOfFunction;
}

namespace shortcut {

// container "[" index "]"
bool ApplyIndex(Operand *container, Operand *index) {
    if (!IsIntClass(*index))
        return false;
    // The position is held in 64 bits so that scaling it cannot overflow an int: index 600000000
    // with elements of 4 bytes gives an offset of 2400000000, beyond the int range.
    int64_t position = IntOf(index);
    TypeDesc *type = container->Type;
    if (type->Kind == KindPointer) {
        // A pointer's base is the address stored in it, and a null one is declined before any
        // offset is added. An array's base is its own storage, so an array operand without storage
        // is declined below.
        unsigned char *address = LoadPointer(container->Data());
        return address != nullptr && SetTarget(container, type->Parent, OffsetAddress(address, position * PointerStep(type)));
    }
    if (type->Kind == KindArray && container->IsStorage())
        return SetElement(container, type->Parent, OffsetAddress(container->Storage, position * type->Parent->Size));
    return false;
}

// holder "." name | holder "->" name
bool ApplyMember(Operand *holder, TokenCode token, SharedString name) {
    TypeDesc *type = holder->Type;
    unsigned char *data = holder->Storage;
    bool throughPointer = token == TokenArrow;
    // "->" goes one level down, taking both the struct type and the base address from the pointer;
    // "." keeps the holder's own. From there on both share the same lookup.
    if (throughPointer) {
        if (type->Kind != KindPointer)
            return false;
        type = type->Parent;
        data = LoadPointer(holder->Data());
    }
    // A struct or union type without a member table has nothing to look the name up in, and a null
    // base has no member to address; both are declined.
    if ((type->Kind != KindStruct && type->Kind != KindUnion) || type->MemberTable == nullptr || data == nullptr)
        return false;
    SymbolEntry *entry = TableFind(type->MemberTable, name);
    if (entry == nullptr)
        return false;
    ValueCell *member = entry->Value;
    // A member's cell in the type's table holds the member's byte offset as an int, not a value.
    // With the base at 1000 and an offset of 4, the member lies at 1004.
    unsigned char *address = OffsetAddress(data, LoadInt(member->Data));
    // Behind a pointer the member's memory must be probed, which also decides whether it is
    // writable. With "." it is part of the holder, so it takes over the holder's assignability
    // without a probe.
    if (throughPointer)
        return SetTarget(holder, member->Type, address);
    SetPart(holder, member->Type, address, holder->Assignable);
    return true;
}

// "*" pointer: its target; "*" array: the first element.
bool ApplyContents(Operand *operand) {
    if (IsPointer(*operand)) {
        // This is the same as index 0 in ApplyIndex, with no offset to add: null is declined and
        // other addresses go through the probe.
        unsigned char *address = LoadPointer(operand->Data());
        return address != nullptr && SetTarget(operand, operand->Type->Parent, address);
    }
    return operand->Kind() == KindArray && operand->IsStorage() &&
           SetElement(operand, operand->Type->Parent, operand->Storage);
}

// "&" lvalue
bool ApplyAddressOf(ParserCursor *cursor, Operand *operand) {
    if (!operand->IsStorage() || !operand->Assignable)
        return false;
    // The pointer type has to be derived before SetPointer gives the operand a new type. The
    // storage address is likewise passed by value, so it is read before the operand is
    // overwritten.
    TypeDesc *pointerType = GetDerivedType(cursor, operand->Type, KindPointer, 0, EmptyString, true);
    SetPointer(operand, pointerType, operand->Storage);
    return true;
}

bool ApplyPrefix(TokenCode op, Operand *operand) {
    // The result is an int whatever int kind the operand had, so the operand stops being a name or
    // part and becomes a plain number.
    if (IsIntClass(*operand)) {
        int32_t result;
        if (!IntegerPrefixArithmetic(op, IntOf(operand), &result))
            return false;
        SetInt(operand, result);
        return true;
    }
#ifndef TARVO_INTEGER_ONLY
    // Doubles take just the two signs here, and other prefix operators on them are declined.
    // Negating with -x, not 0 - x, turns 0.0 into -0.0.
    if (IsDouble(*operand) && (op == TokenPlus || op == TokenMinus)) {
        double x = DoubleOf(operand);
        SetDouble(operand, op == TokenPlus ? x : -x);
        return true;
    }
#endif
    return false;
}

// pointer op number and pointer op pointer, the forms pointers take part in.
bool ApplyPointerInfix(TokenCode op, Operand *left, Operand *right) {
    auto *address = LoadPointer(left->Data());
    if (IsIntClass(*right)) {
        int64_t n = IntOf(right);
        if (op == TokenEqualEqual || op == TokenNotEqual) {
            // Zero is the one number a pointer may be compared with; p == 5 is declined.
            if (n != 0)
                return false;
            // Both sides are truth values, so one line serves both operators: for a null p, p != 0
            // compares true with false and gives 0, while p == 0 compares true with true and gives
            // 1.
            SetInt(left, (address == nullptr) == (op == TokenEqualEqual));
            return true;
        }
        if ((op != TokenPlus && op != TokenMinus) || address == nullptr)
            return false;
        // The number counts elements, not bytes: with a step of 4, p + 3 moves the address by 12
        // and p - 3 by -12. The new address is not probed here, as nothing is read through it yet.
        int64_t bytes = n * PointerStep(left->Type);
        SetPointer(left, left->Type, OffsetAddress(address, op == TokenPlus ? bytes : -bytes));
        return true;
    }
    if (!IsPointer(*right))
        return false;
    auto leftWord = reinterpret_cast<uintptr_t>(address);
    auto rightWord = reinterpret_cast<uintptr_t>(LoadPointer(right->Data()));
    if (op == TokenEqualEqual || op == TokenNotEqual) {
        SetInt(left, (leftWord == rightWord) == (op == TokenEqualEqual));
        return true;
    }
    // Of the operators between two pointers, subtraction is the last one handled; orderings such
    // as p < q are declined.
    if (op != TokenMinus)
        return false;
    // The byte distance is divided by the left pointer's step: 1012 - 1000 is 12, which with a
    // step of 4 gives 3 elements. The count is then cut to an int.
    int64_t elements = static_cast<int64_t>(leftWord - rightWord) / PointerStep(left->Type);
    SetInt(left, WrapInt(static_cast<uint32_t>(elements)));
    return true;
}


// "++" or "--" before or after an lvalue: the number it gives, as a result.
bool ApplyStep(ParserCursor *cursor, TokenCode op, bool postfix, Operand *operand) {
    if (!operand->IsStorage() || !operand->Assignable)
        return false;
    if (IsIntClass(*operand)) {
        ValueCell cell = CellOf(operand);
        // The sum wraps, so a step up from the largest int gives the smallest. The postfix flag
        // lets AssignInteger choose which number to hand back, and SetInt then replaces the lvalue
        // by that number.
        SetInt(operand, AssignInteger(cursor, &cell, WrapAdd(IntOf(operand), StepOf(op)), postfix));
        return true;
    }
#ifndef TARVO_INTEGER_ONLY
    if (IsDouble(*operand)) {
        double x = DoubleOf(operand);
        // The store comes before SetDouble, which turns the operand from an lvalue into a result.
        // For x at 2.5, "++" stores 3.5 and gives 2.5 as postfix or 3.5 as prefix.
        StoreValue(operand->Storage, x + StepOf(op));
        SetDouble(operand, postfix ? x : x + StepOf(op));
        return true;
    }
#endif
    if (!IsPointer(*operand))
        return false;
    unsigned char *address = LoadPointer(operand->Storage);
    // A null pointer is declined before anything is stored, so the general reader finds it
    // unchanged.
    if (address == nullptr)
        return false;
    unsigned char *stepped = OffsetAddress(address, int64_t(StepOf(op)) * PointerStep(operand->Type));
    StorePointer(operand->Storage, stepped);
    SetPointer(operand, operand->Type, postfix ? address : stepped);
    return true;
}

// Whether a pointer destination takes the source without coercion (the rules of the general
// assignment, first that applies): its own type, a void pointer, an array or pointer-to-array of
// its target type; the number 0 is the caller's.
bool PointerTakes(TypeDesc *destinationType, Operand *source, unsigned char **address) {
    TypeDesc *target = destinationType->Parent;
    TypeDesc *sourceType = source->Type;
    bool toVoidPointer = destinationType == VoidPointerType;
    TypeKind sourceKind = sourceType->Kind;
    // Types are compared by descriptor address, so two descriptors with equal contents do not
    // match. *address is set only on the branches that return true.
    if (sourceType == destinationType || sourceType == VoidPointerType || (toVoidPointer && sourceKind == KindPointer))
        *address = LoadPointer(source->Data());
    else if (sourceKind == KindArray && source->IsStorage() && (sourceType->Parent == target || toVoidPointer))
        *address = source->Storage;
    else if (sourceKind == KindPointer && sourceType->Parent->Kind == KindArray &&
             (sourceType->Parent->Parent == target || toVoidPointer))
        *address = LoadPointer(source->Data());
    else
        return false;
    return true;
}

// The address a pointer assignment stores; the destination itself is its result.
bool AssignPointer(TokenCode op, Operand *destination, Operand *source) {
    unsigned char *address;
    if (IsIntClass(*source)) {
        int64_t n = IntOf(source);
        // Plain assignment takes no number but 0, which stores null; p = 5 is declined. The
        // compound forms move the present address by whole elements and need it to be non-null.
        if (op == TokenAssign && n == 0) {
            address = nullptr;
        } else if (op == TokenPlusAssign || op == TokenMinusAssign) {
            address = LoadPointer(destination->Storage);
            if (address == nullptr)
                return false;
            int64_t bytes = n * PointerStep(destination->Type);
            address = OffsetAddress(address, op == TokenPlusAssign ? bytes : -bytes);
        } else {
            return false;
        }
    } else if (op != TokenAssign || IsDouble(*source) || !PointerTakes(destination->Type, source, &address)) {
        return false;
    }
    StorePointer(destination->Storage, address);
    // The result is now the destination's storage and no longer its name, so PushResult pushes a
    // header over that storage.
    destination->From = Origin::Part;
    return true;
}

// destination assignment-operator source; *destination becomes the result: a number, or the
// destination itself for a pointer, struct, union or array.
bool ApplyAssignment(ParserCursor *cursor, TokenCode op, Operand *destination, Operand *source) {
    if (!destination->IsStorage() || !destination->Assignable)
        return false;
    // The cell is made while the operand still describes the destination; the Set calls below
    // overwrite the operand with the result.
    ValueCell cell = CellOf(destination);
    if (IsIntClass(*destination) && IsIntClass(*source)) {
        int32_t value = IntOf(source);
        // A compound form combines the old value with the source first: for x at 7, x -= 2
        // computes 5 and then assigns it. If the arithmetic fails, nothing has been stored yet.
        if (op != TokenAssign && !IntegerArithmetic(CompoundArithmetic(op), IntOf(destination), value, &value))
            return false;
        SetInt(destination, AssignInteger(cursor, &cell, value, false));
        return true;
    }
#ifndef TARVO_INTEGER_ONLY
    if ((IsIntClass(*destination) || IsDouble(*destination)) && (IsIntClass(*source) || IsDouble(*source))) {
        double result = DoubleOf(source);
        // The compound arithmetic is done in double even for an int destination: with i at 3, i *=
        // 1.5 computes 4.5, and that is what gets converted for the store.
        if (op != TokenAssign && !DoubleArithmetic(CompoundArithmetic(op), DoubleOf(destination), result, &result))
            return false;
        if (IsDouble(*destination)) {
            StoreValue(destination->Storage, result);
        } else {
            // AssignValue takes its source as a cell, so the double is put into a local aligned
            // buffer with a temporary cell over it. Neither may be kept beyond this call.
            alignas(8) unsigned char bytes[sizeof(double)];
            StoreValue(bytes, result);
            ValueCell converted{};
            converted.Type = &DoubleType;
            converted.Data = bytes;
            AssignValue(cursor, &cell, &converted, true, nullptr, 0, false);
        }
        SetDouble(destination, result);
        return true;
    }
#endif
    TypeKind kind = destination->Kind();
    if (kind == KindPointer)
        return AssignPointer(op, destination, source);
    // Whole values are copied by plain "=" alone, between operands that share one type descriptor,
    // so the destination's size holds for the source too.
    if ((kind != KindStruct && kind != KindUnion && kind != KindArray) || op != TokenAssign ||
        source->Type != destination->Type || !source->IsStorage())
        return false;
    // The two storages may be the same or overlap, as in s = s, which memmove allows and memcpy
    // does not.
    std::memmove(destination->Storage, source->Storage, static_cast<size_t>(SizeOfValue(&cell, false)));
    destination->From = Origin::Part;
    return true;
}

// What the general reader leaves for the result: a name as an lvalue of its own, a literal, a
// literal macro's value or a call's result as its copy, a part (or an assigned destination) as a header over its storage, a number or
// address as a new cell.
void PushResult(ParserCursor *cursor, Operand *operand, ExprStackNode **top) {
    switch (operand->From) {
    case Origin::Name: PushLValue(cursor, top, operand->Variable, 0); return;
    case Origin::Part:
        PushPartOf(cursor, top, StoragePart{nullptr, operand->Type, operand->Storage, operand->Assignable, nullptr});
        return;
    case Origin::Literal:
    case Origin::Macro:
    case Origin::Result: {
        ValueCell literal = CellOf(operand);
        PushCopyOfValue(cursor, top, &literal);
        return;
    }
    default: break;
    }
    if (IsIntClass(*operand))
        PushIntResult(cursor, top, IntOf(operand));
#ifndef TARVO_INTEGER_ONLY
    else if (IsDouble(*operand))
        PushDoubleResult(cursor, top, DoubleOf(operand));
#endif
    else
        PushPointerResult(cursor, top, operand->Type, LoadPointer(operand->Bytes));
}

}  // namespace shortcut
