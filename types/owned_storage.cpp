// Owned storage of variables and the access checks of "*", indexing and "->" (owned_storage.h).
// Tested by tests/programs/robustness.
#include "types/owned_storage.h"
#include <cstdint>
#include <cstring>
#include "core/data_access.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// Ties variable cells to the memory check: storage is registered or forgotten as owned memory, and
// accesses are tested against it. Functions, macros and type names are kept out of registration.
// Element accesses try a plain bounds comparison first and use the general check only when that
// fails.
bool IsDataKind(TypeKind kind) { return kind != KindFunction && kind != KindMacro && kind != KindTypeName; }

}  // namespace

bool InsideArray(TypeDesc *arrayType, const unsigned char *arrayData, TypeDesc *type, const unsigned char *address) {
    auto arraySize = static_cast<uintptr_t>(AccessSize(arrayType));
    auto size = static_cast<uintptr_t>(AccessSize(type));
    // Unsigned arithmetic turns an address before the array into a huge offset, which the last
    // test refuses. Comparing sizes first keeps the subtraction from wrapping. For int[3] with
    // 4-byte ints, offset 8 passes (8 <= 12 - 4) and 12 does not.
    uintptr_t offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(arrayData);
    return size <= arraySize && offset <= arraySize - size;
}

void RegisterVariableStorage(ValueCell *cell) {
    if (cell->DataOnHeap && IsDataKind(cell->Type->Kind))
        RegisterStorage(cell->Data, static_cast<size_t>(SizeOfValue(cell, false)), false);
}

void RegisterHostStorage(TypeDesc *type, void *storage, bool writable) {
    if (!IsDataKind(type->Kind))
        return;
    RegisterStorage(storage, static_cast<size_t>(AccessSize(type)), !writable);
    // A host text behind a char * (TARVO_VERSION) can be read through it.
    if (type->Kind == KindPointer && type->Parent == &CharType)
        RegisterHostString(reinterpret_cast<const char *>(LoadPointer(static_cast<unsigned char *>(storage))));
}

void ForgetVariableStorage(ValueCell *cell) {
    if (cell->DataOnHeap)
        ForgetStorage(cell->Data);
}

void RegisterMainArguments(int argc, char **argv) {
    // The extra element is the null pointer that ends argv.
    RegisterStorage(argv, sizeof(char *) * static_cast<size_t>(argc + 1), false);
    for (int i = 0; i < argc; i++)
        RegisterStorage(argv[i], std::strlen(argv[i]) + 1, false);
}

bool CheckPointerAccess(ParserCursor *cursor, TypeDesc *type, const void *address) {
    return CheckAccess(cursor, address, AccessSize(type)) == AccessReadWrite;
}

bool CheckElementAccess(ParserCursor *cursor, const ValueCell *array, TypeDesc *type, const unsigned char *address) {
    return InsideArray(array->Type, array->Data, type, address) || CheckPointerAccess(cursor, type, address);
}
