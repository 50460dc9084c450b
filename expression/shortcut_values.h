// The values of the expression shortcut (shortcut.cpp): an operand held as the general reader
// would hold it in a cell, and the operators applied to operands exactly as the general reader
// applies them, each declining (false, nothing stored) wherever the general reader would report
// an error or do anything else. Only the assignments and steps store, and only once they cannot
// decline. Tested with the shortcut.
#pragma once
#include <cstdint>
#include "core/data_access.h"
#include "core/shared_strings.h"
#include "expression/floating_fast.h"
#include "expression/integer_operators.h"
#include "expression/values.h"
#include "lexer/tokens.h"
#include "types/types.h"
#include "types/variables.h"

struct ExprStackNode;

namespace shortcut {

enum class Origin : uint8_t {
    Computed,  // a result, held in Bytes
    Literal,   // a literal's value, held in Bytes
    Macro,     // a literal macro's value, held in Bytes
    Name,      // a variable's own storage
    Part,      // an element, member or target: storage elsewhere
    Result,    // a call's result of its own type, held in Bytes
};

// A value as the general reader would hold it in a cell: its type and where its data is. The
// setters below write every field.
struct Operand {
    TypeDesc *Type;
    unsigned char *Storage;  // the storage a name or part designates; null for one held in Bytes
    ValueCell *Variable;     // a name's own cell
    Origin From;
    bool Assignable;
    alignas(8) unsigned char Bytes[8];

    unsigned char *Data() { return Storage != nullptr ? Storage : Bytes; }
    bool IsStorage() const { return Storage != nullptr; }
    TypeKind Kind() const { return Type->Kind; }
};

// A cell over an operand, for the routines that take one.
inline ValueCell CellOf(Operand *operand) {
    ValueCell cell{};
    cell.Type = operand->Type;
    cell.Data = operand->Data();
    cell.IsAssignable = operand->Assignable;
    cell.LValueOwner = operand->Assignable ? operand->Variable : nullptr;
    return cell;
}

inline bool IsIntClass(const Operand &operand) { return IsIntegerKind(operand.Kind()); }
#ifndef TARVO_INTEGER_ONLY
inline bool IsDouble(const Operand &operand) { return operand.Kind() == KindDouble; }
#else
constexpr bool IsDouble(const Operand &) { return false; }
#endif
inline bool IsPointer(const Operand &operand) { return operand.Kind() == KindPointer; }

int32_t IntOfOtherKind(Operand *operand);

// An address moved by a byte count, wrapping as the host's addresses do.
inline unsigned char *OffsetAddress(unsigned char *address, int64_t bytes) {
    return reinterpret_cast<unsigned char *>(reinterpret_cast<uintptr_t>(address) + static_cast<uintptr_t>(bytes));
}

[[gnu::always_inline]] inline int32_t IntOf(Operand *operand) {
    int32_t common;
    return LoadCommonInteger(operand->Kind(), operand->Data(), &common) ? common : IntOfOtherKind(operand);
}

[[gnu::always_inline]] inline void SetComputed(Operand *operand, TypeDesc *type) {
    operand->Type = type;
    operand->Storage = nullptr;
    operand->Variable = nullptr;
    operand->From = Origin::Computed;
    operand->Assignable = false;
}

[[gnu::always_inline]] inline void SetInt(Operand *operand, int32_t value) {
    SetComputed(operand, &IntType);
    StoreInt(operand->Bytes, value);
}

inline void SetPointer(Operand *operand, TypeDesc *pointerType, unsigned char *address) {
    SetComputed(operand, pointerType);
    StorePointer(operand->Bytes, address);
}

#ifndef TARVO_INTEGER_ONLY
inline double DoubleOf(Operand *operand) {
    return IsDouble(*operand) ? LoadValue<double>(operand->Data()) : static_cast<double>(IntOf(operand));
}

inline void SetDouble(Operand *operand, double value) {
    SetComputed(operand, &DoubleType);
    StoreValue(operand->Bytes, value);
}
#endif

// An int, char or floating literal from its token code and inline bytes; false, nothing written,
// for any other token. In line: every literal operand of a reader is one.
inline bool SetNumberLiteral(Operand *operand, TokenCode token, const unsigned char *bytes) {
    switch (token) {
    case TokenIntegerLiteral: SetInt(operand, LoadInt(bytes)); break;
    case TokenCharLiteral:
        SetComputed(operand, &CharType);
        operand->Bytes[0] = bytes[0];
        break;
#ifndef TARVO_INTEGER_ONLY
    case TokenFloatLiteral: SetDouble(operand, LoadValue<double>(bytes)); break;
#endif
    default: return false;
    }
    operand->From = Origin::Literal;
    return true;
}

// A variable of a data kind, as the general reader holds a name.
[[gnu::always_inline]] inline void SetVariable(Operand *operand, ValueCell *variable) {
    operand->Type = variable->Type;
    operand->Storage = variable->Data;
    operand->Variable = variable;
    operand->From = Origin::Name;
    operand->Assignable = variable->IsAssignable;
}

[[gnu::always_inline]] inline void SetPart(Operand *operand, TypeDesc *type, unsigned char *storage, bool assignable) {
    operand->Type = type;
    operand->Storage = storage;
    operand->Variable = nullptr;
    operand->From = Origin::Part;
    operand->Assignable = assignable;
}

// The value of a macro without parameters whose body is one number literal.
bool SetMacroValue(Operand *operand, ValueCell *macro);

// A name's visible value as an operand: a variable of a data kind, or a literal macro; false,
// nothing written, for any other (a function, a type name, a label, a void).
[[gnu::always_inline]] inline bool SetNameValue(Operand *operand, ValueCell *value) {
    constexpr uint32_t otherKinds = 1u << KindVoid | 1u << KindFunction | 1u << KindMacro | 1u << KindGotoLabel |
                                    1u << KindTypeName;
    TypeKind kind = value->Type->Kind;
    if ((otherKinds >> kind & 1) == 0) [[likely]] {
        SetVariable(operand, value);
        return true;
    }
    return kind == KindMacro && SetMacroValue(operand, value);
}
// container "[" index "]"
bool ApplyIndex(Operand *container, Operand *index);
// holder "." name | holder "->" name
bool ApplyMember(Operand *holder, TokenCode token, SharedString name);
// "*" pointer: its target; "*" array: the first element.
bool ApplyContents(Operand *operand);
// "&" lvalue
bool ApplyAddressOf(ParserCursor *cursor, Operand *operand);
bool ApplyPrefix(TokenCode op, Operand *operand);
// pointer op number and pointer op pointer, the forms pointers take part in.
bool ApplyPointerInfix(TokenCode op, Operand *left, Operand *right);

// The numbers other than two of int kinds, in line (every double operation of a reader asks),
// and pointers.
inline bool ApplyInfixOtherClasses(TokenCode op, Operand *left, Operand *right) {
#ifndef TARVO_INTEGER_ONLY
    if ((IsIntClass(*left) || IsDouble(*left)) && (IsIntClass(*right) || IsDouble(*right))) {
        double b = DoubleOf(left);
        double t = DoubleOf(right);
        double result;
        int32_t truth;
        if (DoubleArithmetic(op, b, t, &result))
            SetDouble(left, result);
        else if (Comparison(op, b, t, &truth))
            SetInt(left, truth);
        else
            return false;
        return true;
    }
#endif
    return IsPointer(*left) && ApplyPointerInfix(op, left, right);
}
// "++" or "--" before or after an lvalue: the number it gives, as a result.
bool ApplyStep(ParserCursor *cursor, TokenCode op, bool postfix, Operand *operand);
// destination assignment-operator source; *destination becomes the result: a number, or the
// destination itself for a pointer, struct, union or array.
bool ApplyAssignment(ParserCursor *cursor, TokenCode op, Operand *destination, Operand *source);
// Pushes what the general reader leaves for the result.
void PushResult(ParserCursor *cursor, Operand *operand, ExprStackNode **top);


[[gnu::always_inline]] inline bool ApplyInfix(TokenCode op, Operand *left, Operand *right) {
    if (!IsIntClass(*left) || !IsIntClass(*right))
        return ApplyInfixOtherClasses(op, left, right);
    int32_t result;
    if (!IntegerArithmetic(op, IntOf(left), IntOf(right), &result))
        return false;
    SetInt(left, result);
    return true;
}

}  // namespace shortcut
