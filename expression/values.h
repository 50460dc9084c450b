// Reading values as numbers, storing into lvalues, the general assignment with its conversions,
// and the routines that push temporaries onto the expression stack.
// Tested in tests/unit/expression_test.cpp.
#pragma once
#include <cstdint>
#include <cstring>
#include "core/data_access.h"
#include "core/shared_strings.h"
#include "types/types.h"

struct ParserCursor;
struct TypeDesc;
struct ValueCell;
struct ExprStackNode;

// Kinds whose value of the very same type converts by copying its bytes: the int kinds, double
// and pointers.
inline bool CopiesAsBytes(TypeKind kind) {
#ifndef TARVO_INTEGER_ONLY
    if (kind == KindDouble)
        return true;
#endif
    return IsIntegerKind(kind) || kind == KindPointer;
}

// The bytes of such a value, by its size: a copy of one fixed width is a single move.
inline void CopyScalar(unsigned char *to, const unsigned char *from, int size) {
    switch (size) {
    case 1: std::memcpy(to, from, 1); break;
    case 2: std::memcpy(to, from, 2); break;
    case 4: std::memcpy(to, from, 4); break;
    default: std::memcpy(to, from, 8); break;
    }
}

// The int that a value of the commonest integer kinds reads as (int variables, small literals,
// which are chars), in line; false for any other kind, which ReadInteger reads.
[[gnu::always_inline]] inline bool LoadCommonInteger(TypeKind kind, const unsigned char *data, int32_t *value) {
    if (kind == KindInt) {
        *value = LoadInt(data);
        return true;
    }
    if (kind == KindChar) {
        *value = LoadValue<uint8_t>(data);
        return true;
    }
    return false;
}

int32_t ReadInteger(ValueCell *value);
uint32_t ReadUnsigned(ValueCell *value);
#ifndef TARVO_INTEGER_ONLY
double ReadDouble(ValueCell *value);
#endif

int32_t AssignInteger(ParserCursor *cursor, ValueCell *destination, int32_t value, bool returnOld);
// Stores the number into a cell of an int kind, narrowed to its width (nothing for other kinds).
void StoreIntegerValue(ValueCell *destination, int32_t value);
#ifndef TARVO_INTEGER_ONLY
double AssignDouble(ParserCursor *cursor, ValueCell *destination, double value);
#endif
void AssignValue(ParserCursor *cursor, ValueCell *destination, ValueCell *source, bool force,
                 SharedString functionName, int argumentNumber, bool pointerCoercion);
void AssignToPointer(ParserCursor *cursor, ValueCell *destination, ValueCell *source,
                     SharedString functionName, int argumentNumber, bool pointerCoercion);

void PushValueNode(ParserCursor *cursor, ExprStackNode **top, ValueCell *value);
ValueCell *PushNewValueOfType(ParserCursor *cursor, ExprStackNode **top, TypeDesc *type);
void PushCopyOfValue(ParserCursor *cursor, ExprStackNode **top, ValueCell *value);
void PushLValue(ParserCursor *cursor, ExprStackNode **top, ValueCell *value, int offset);
void PushIntResult(ParserCursor *cursor, ExprStackNode **top, int32_t value);
#ifndef TARVO_INTEGER_ONLY
void PushDoubleResult(ParserCursor *cursor, ExprStackNode **top, double value);
#endif
