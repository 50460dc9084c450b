// Library constants and the shared NULL: global variables over static storage that the program
// reads and cannot assign. Host variables (errno, optind, ...) are defined by their headers over
// the host's own storage instead. Tested by tests/programs/library.
#pragma once
#include <cstddef>
#include <cstdint>
#include "core/shared_strings.h"
#include "types/types.h"
#include "types/variables.h"

// One constant; Value is the storage the interpreted variable reads.
template <class ValueType>
struct NamedConstant {
    const char *Name;
    ValueType Value;
};

using IntConstant = NamedConstant<int32_t>;

// Defines every constant of the table, in table order.
template <class ValueType, std::size_t Count>
void DefineConstants(NamedConstant<ValueType> (&table)[Count], TypeDesc *type) {
    for (NamedConstant<ValueType> &constant : table)
        VarDefineOver(nullptr, constant.Name, type, &constant.Value, false);
}

// NULL is an int 0 that whichever header comes first defines, each over its own storage.
inline void DefineNullIfAbsent(int32_t *zeroStorage) {
    if (!VarIsDefined(InternString("NULL"))) VarDefineOver(nullptr, "NULL", &IntType, zeroStorage, false);
}
