// Reading a native handler's arguments and storing its result by the declared type: whole host
// pointers for pointer types, 32-bit ints for int types, doubles for floating ones.
#pragma once
#include <cstdint>
#include "core/data_access.h"
#include "types/variables.h"

inline int32_t ArgInt(ValueCell *argument) { return LoadInt(argument->Data); }
inline uint32_t ArgUnsigned(ValueCell *argument) { return static_cast<uint32_t>(LoadInt(argument->Data)); }
inline char *ArgText(ValueCell *argument) { return reinterpret_cast<char *>(LoadPointer(argument->Data)); }
inline void *ArgPointer(ValueCell *argument) { return LoadPointer(argument->Data); }
#ifndef TARVO_INTEGER_ONLY
inline double ArgDouble(ValueCell *argument) { return LoadValue<double>(argument->Data); }
inline void ResultDouble(ValueCell *result, double value) { StoreValue(result->Data, value); }
#endif

inline void ResultInt(ValueCell *result, int32_t value) { StoreInt(result->Data, value); }
inline void ResultPointer(ValueCell *result, const void *value) { StorePointer(result->Data, value); }
