// Reading a value of any kind as a number, storing numbers into lvalues, and the general
// assignment with its conversions and type checks, used by "=", casts, initialisers, returns and
// argument passing. The push routines are in push.cpp; the operators that call these are in
// operators.cpp. Tested in tests/unit/expression_test.cpp and tests/programs/expressions.
#include "expression/values.h"
#include <cstdint>
#include <cstring>
#include "core/data_access.h"
#include "core/report.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// The low 32 bits of an interpreted pointer's address; arithmetic on pointers uses the whole.
uint32_t AddressWord(ValueCell *value) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(LoadPointer(value->Data)));
}

#ifndef TARVO_INTEGER_ONLY
// Doubles outside the target range (and NaN) read as the most negative integer of that width,
// the usual hardware answer; the comparisons keep the conversion itself defined.
int32_t TruncateToInt32(double x) {
    if (!(x > -2147483649.0 && x < 2147483648.0))
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

int64_t TruncateToInt64(double x) {
    if (!(x >= -9223372036854775808.0 && x < 9223372036854775808.0))
        return INT64_MIN;
    return static_cast<int64_t>(x);
}
#endif

bool IsPointer(ValueCell *value) { return value->Type->Kind == KindPointer; }

[[noreturn]] void TypeMismatch(ParserCursor *cursor, ValueCell *destination, ValueCell *source,
                               SharedString functionName, int argumentNumber) {
    AssignmentError(cursor, "%t from %t", destination->Type, source->Type, 0, 0, functionName, argumentNumber);
}

// Arrays, structs and unions: only the very same type, copied whole (memmove: s = s copies a
// value onto itself).
void AssignAggregate(ParserCursor *cursor, ValueCell *destination, ValueCell *source, SharedString functionName,
                     int argumentNumber) {
    if (source->Type != destination->Type)
        TypeMismatch(cursor, destination, source, functionName, argumentNumber);
    std::memmove(destination->Data, source->Data, static_cast<size_t>(SizeOfValue(destination, false)));
}

}  // namespace

int32_t ReadInteger(ValueCell *value) {
    unsigned char *data = value->Data;
    int32_t common;
    if (LoadCommonInteger(value->Type->Kind, data, &common))
        return common;
    switch (value->Type->Kind) {
    case KindLong:
    case KindUnsignedInt:
    case KindUnsignedLong:
        return LoadInt(data);
    case KindShort:
        return LoadValue<int16_t>(data);
    case KindUnsignedShort:
        return LoadValue<uint16_t>(data);
    case KindPointer:
        return WrapInt(AddressWord(value));
#ifndef TARVO_INTEGER_ONLY
    case KindDouble:
        return TruncateToInt32(LoadValue<double>(data));
#endif
    default:
        return 0;
    }
}

uint32_t ReadUnsigned(ValueCell *value) {
#ifndef TARVO_INTEGER_ONLY
    // Through 64 bits, so that three thousand million fits and -1.0 gives the largest value.
    if (value->Type->Kind == KindDouble)
        return static_cast<uint32_t>(static_cast<uint64_t>(TruncateToInt64(LoadValue<double>(value->Data))));
#endif
    return static_cast<uint32_t>(ReadInteger(value));
}

#ifndef TARVO_INTEGER_ONLY
double ReadDouble(ValueCell *value) {
    unsigned char *data = value->Data;
    int32_t common;
    if (LoadCommonInteger(value->Type->Kind, data, &common))
        return common;
    switch (value->Type->Kind) {
    case KindLong:
        return LoadInt(data);
    case KindUnsignedInt:
    case KindUnsignedLong:
        return LoadValue<uint32_t>(data);
    case KindShort:
        return LoadValue<int16_t>(data);
    case KindUnsignedShort:
        return LoadValue<uint16_t>(data);
    case KindDouble:
        return LoadValue<double>(data);
    default:
        return 0.0;
    }
}
#endif

int32_t AssignInteger(ParserCursor *cursor, ValueCell *destination, int32_t value, bool returnOld) {
    if (!destination->IsAssignable)
        ErrorAtCursor(cursor, "can't assign to this");
    int32_t result = returnOld ? ReadInteger(destination) : value;
    StoreIntegerValue(destination, value);
    return result;
}

void StoreIntegerValue(ValueCell *destination, int32_t value) {
    TypeKind kind = destination->Type->Kind;
    if (kind == KindInt) [[likely]] {  // the commonest, before the switch's range test
        StoreInt(destination->Data, value);
        return;
    }
    switch (kind) {
    case KindInt:
    case KindLong:
    case KindUnsignedInt:
    case KindUnsignedLong:
        StoreInt(destination->Data, value);
        break;
    case KindShort:
    case KindUnsignedShort:
        StoreValue(destination->Data, static_cast<uint16_t>(value));
        break;
    case KindChar:
        StoreValue(destination->Data, static_cast<uint8_t>(value));
        break;
    default:
        break;  // callers store only into integer kinds
    }
}

#ifndef TARVO_INTEGER_ONLY
double AssignDouble(ParserCursor *cursor, ValueCell *destination, double value) {
    if (!destination->IsAssignable)
        ErrorAtCursor(cursor, "can't assign to this");
    StoreValue(destination->Data, value);
    return value;
}
#endif

void AssignValue(ParserCursor *cursor, ValueCell *destination, ValueCell *source, bool force,
                 SharedString functionName, int argumentNumber, bool pointerCoercion) {
    if (!destination->IsAssignable && !force)
        AssignmentError(cursor, "not an lvalue", nullptr, nullptr, 0, 0, functionName, argumentNumber);
    TypeKind kind = destination->Type->Kind;
    if (IsNumericKind(kind) && !IsNumericKind(source->Type->Kind) && !(pointerCoercion && IsPointer(source)))
        TypeMismatch(cursor, destination, source, functionName, argumentNumber);
    unsigned char *data = destination->Data;
    switch (kind) {
    case KindInt:
    case KindLong:
        StoreInt(data, ReadInteger(source));
        break;
    case KindShort:
        StoreValue(data, static_cast<uint16_t>(ReadInteger(source)));
        break;
    case KindChar:
        StoreValue(data, static_cast<uint8_t>(ReadUnsigned(source)));
        break;
    case KindUnsignedInt:
    case KindUnsignedLong:
        StoreValue(data, ReadUnsigned(source));
        break;
    case KindUnsignedShort:
        StoreValue(data, static_cast<uint16_t>(ReadUnsigned(source)));
        break;
#ifndef TARVO_INTEGER_ONLY
    case KindDouble:
        StoreValue(data, ReadDouble(source));
        break;
#endif
    case KindPointer:
        AssignToPointer(cursor, destination, source, functionName, argumentNumber, pointerCoercion);
        break;
    case KindArray:
    case KindStruct:
    case KindUnion:
        AssignAggregate(cursor, destination, source, functionName, argumentNumber);
        break;
    default:
        AssignmentError(cursor, "%t", destination->Type, nullptr, 0, 0, functionName, argumentNumber);
    }
}

// The first rule that applies decides; without coercion a pointer takes only a pointer of its
// own type, a void pointer, an array or pointer-to-array of its target type, or the number 0.
void AssignToPointer(ParserCursor *cursor, ValueCell *destination, ValueCell *source, SharedString functionName,
                     int argumentNumber, bool pointerCoercion) {
    TypeDesc *target = destination->Type->Parent;
    TypeDesc *sourceType = source->Type;
    bool toVoidPointer = destination->Type == VoidPointerType;
    TypeKind sourceKind = sourceType->Kind;
    unsigned char *address;
    if (sourceType == destination->Type || sourceType == VoidPointerType || (toVoidPointer && sourceKind == KindPointer))
        address = LoadPointer(source->Data);
    else if (sourceKind == KindArray && (sourceType->Parent == target || toVoidPointer))
        address = source->Data;
    else if (sourceKind == KindPointer && sourceType->Parent->Kind == KindArray &&
             (sourceType->Parent->Parent == target || toVoidPointer))
        address = LoadPointer(source->Data);
    else if (IsNumericKind(sourceKind) && ReadInteger(source) == 0)
        address = nullptr;
    else if (pointerCoercion && IsNumericKind(sourceKind))
        address = reinterpret_cast<unsigned char *>(static_cast<uintptr_t>(ReadUnsigned(source)));
    else if (pointerCoercion && sourceKind == KindPointer)
        address = LoadPointer(source->Data);
    else
        TypeMismatch(cursor, destination, source, functionName, argumentNumber);
    StorePointer(destination->Data, address);
}
