// Type descriptors: the built-in ones, the tree through which every derived type is found again
// or created exactly once (so type identity is pointer identity), the size rules, opaque structs
// and generated tag names. Reading types from tokens is in declarators.cpp and struct_enum.cpp.
// Tested in tests/unit/types_test.cpp.
#include "types/types.h"
#include <cstdint>
#include <new>
#include "core/pool.h"
#include "core/symbol_table.h"
#include "core/report.h"
#include "types/remembered_types.h"
#include "types/variables.h"

int PointerAlign;  // alignment of every pointer type
int IntAlign;      // alignment of unsigned int, enums and the other int-like words

constexpr int INT_ALIGN = 4;

#ifndef TARVO_INTEGER_ONLY
#define TARVO_DOUBLE_TYPE(X) X(DoubleType, KindDouble, 8, 4)
#else
#define TARVO_DOUBLE_TYPE(X)
#endif

// X(descriptor, kind, size, alignment), in the order they are linked into the root's list.
// TypeNameType holds a host TypeDesc pointer; functions and macros are pointer-sized.
#define TARVO_BUILT_IN_TYPES(X)                                                                    \
    X(IntType, KindInt, 4, 4) X(ShortType, KindShort, 2, 2) X(CharType, KindChar, 1, 1)            \
    X(LongType, KindLong, 4, 4) X(UnsignedIntType, KindUnsignedInt, 4, INT_ALIGN)                  \
    X(UnsignedShortType, KindUnsignedShort, 2, 2) X(UnsignedLongType, KindUnsignedLong, 4, 4)      \
    X(VoidType, KindVoid, 0, 1) X(FunctionType, KindFunction, POINTER_SIZE, POINTER_SIZE)          \
    X(MacroType, KindMacro, POINTER_SIZE, POINTER_SIZE) X(GotoLabelType, KindGotoLabel, 0, 1)      \
    TARVO_DOUBLE_TYPE(X) X(TypeNameType, KindTypeName, POINTER_SIZE, POINTER_SIZE)

// Kind, size and alignment hold from the start, so a descriptor is never read as another kind;
// InitialiseTypes sets the rest.
#define TARVO_DEFINE_BUILT_IN(descriptor, kind, size, align) \
    TypeDesc descriptor{kind, 0, size, align, nullptr, nullptr, nullptr, nullptr, nullptr, 0};
TARVO_BUILT_IN_TYPES(TARVO_DEFINE_BUILT_IN)
#undef TARVO_DEFINE_BUILT_IN

TypeDesc RootType;  // only FirstDerived is used: the built-ins, structs, unions and enums
TypeDesc *CharArrayType;
TypeDesc *CharPointerType;
TypeDesc *CharPointerPointerType;
TypeDesc *VoidPointerType;

// Counters of generated tags; the four digits count up (see NextAnonymousName).
char StructNameTemplate[7] = "^s0000";
char EnumNameTemplate[7] = "^e0000";

namespace {

// A member table and its bucket heads, one heap block; the table comes first so the block is
// freed through the table's address.
struct MemberTableBlock {
    SymbolTable Table;
    SymbolEntry *Buckets[LOCAL_TABLE_SIZE];
};

void LinkFirst(TypeDesc *parent, TypeDesc *type) {
    type->NextSibling = parent->FirstDerived;
    parent->FirstDerived = type;
}

void InitialiseBuiltIn(TypeDesc *type, TypeKind kind, int size, int align) {
    *type = TypeDesc{};
    type->Kind = kind;
    type->Size = size;
    type->Align = align;
    type->Name = EmptyString;
    LinkFirst(&RootType, type);
}

// Built-in descriptors have no Parent although they sit in the root's list.
TypeDesc *ListOwner(TypeDesc *type) { return type->Parent != nullptr ? type->Parent : &RootType; }

void ReleaseDescriptor(TypeDesc *type) {
    if (!type->HeapOwned)
        return;
    if (type->MemberTable != nullptr) {
        TableFreeAll(type->MemberTable);
        HeapFree(type->MemberTable);
    }
    HeapFree(type);
}

// Sizes are ints, and cell sizes add a header to them; a type beyond this is refused where it
// would be made, long before any of that arithmetic could overflow.
constexpr int64_t MAX_TYPE_SIZE = int64_t(1) << 30;

int CheckedSize(ParserCursor *cursor, int64_t size) {
    if (size > MAX_TYPE_SIZE)
        ErrorAtCursor(cursor, "data type too large");
    return static_cast<int>(size);
}

}  // namespace

void InitialiseTypes() {
    PointerAlign = POINTER_SIZE;
    IntAlign = INT_ALIGN;
    RootType = TypeDesc{};
    RootType.Name = EmptyString;
#define TARVO_INITIALISE_BUILT_IN(descriptor, kind, size, align) InitialiseBuiltIn(&descriptor, kind, size, align);
    TARVO_BUILT_IN_TYPES(TARVO_INITIALISE_BUILT_IN)
#undef TARVO_INITIALISE_BUILT_IN
    CharArrayType = NewDerivedType(nullptr, &CharType, KindArray, 0, EmptyString, 1, 1);
    CharPointerType = NewDerivedType(nullptr, &CharType, KindPointer, 0, EmptyString, POINTER_SIZE, PointerAlign);
    CharPointerPointerType =
        NewDerivedType(nullptr, CharPointerType, KindPointer, 0, EmptyString, POINTER_SIZE, PointerAlign);
    VoidPointerType = NewDerivedType(nullptr, &VoidType, KindPointer, 0, EmptyString, POINTER_SIZE, PointerAlign);
}

// Children before their parent, siblings in list order. Walked with the parent links instead of
// recursion: a long chain of pointer types must not exhaust the host stack. A descriptor is
// always its owner's first child when it is released, so unlinking it exposes the next sibling.
void ReleaseTypes() {
    ForgetRememberedTypes();  // they hold descriptors, and a later run's buffers may reuse their places
    TypeDesc *type = &RootType;
    while (true) {
        if (type->FirstDerived != nullptr) {
            type = type->FirstDerived;
            continue;
        }
        if (type == &RootType)
            break;
        TypeDesc *owner = ListOwner(type);
        owner->FirstDerived = type->NextSibling;
        ReleaseDescriptor(type);
        type = owner;
    }
    CharArrayType = CharPointerType = CharPointerPointerType = VoidPointerType = nullptr;
}

TypeDesc *GetDerivedType(ParserCursor *cursor, TypeDesc *parent, TypeKind kind, int elementCount,
                         SharedString name, bool allowExisting) {
    for (TypeDesc *type = parent->FirstDerived; type != nullptr; type = type->NextSibling) {
        if (type->Kind == kind && type->ElementCount == elementCount && type->Name == name) {
            if (!allowExisting)
                ErrorAtCursor(cursor, "data type '%s' is already defined", name);
            return type;
        }
    }
    int size = 0, align = 0;
    switch (kind) {
    case KindPointer:
        size = POINTER_SIZE;
        align = PointerAlign;
        break;
    case KindArray:
        size = CheckedSize(cursor, int64_t(elementCount) * parent->Size);
        align = parent->Align;
        break;
    case KindEnum:
        size = 4;
        align = IntAlign;
        break;
    default:  // struct and union grow while their body is read
        break;
    }
    return NewDerivedType(cursor, parent, kind, elementCount, name, size, align);
}

TypeDesc *NewDerivedType(ParserCursor *cursor, TypeDesc *parent, TypeKind kind, int elementCount,
                         SharedString name, int size, int align) {
    auto *type = new (PoolGet(cursor, sizeof(TypeDesc), true)) TypeDesc{};
    type->Kind = kind;
    type->ElementCount = elementCount;
    type->Size = size;
    type->Align = align;
    type->Name = name;
    type->Parent = parent;
    type->HeapOwned = 1;
    LinkFirst(parent, type);
    return type;
}

int SizeOfType(TypeDesc *type, int elementCount, bool compact) {
    if (IsIntegerKind(type->Kind))
        return compact ? type->Size : 4;
    if (type->Kind == KindArray)
        return elementCount * type->Parent->Size;
    return type->Size;
}

int SizeOfValue(ValueCell *value, bool compact) {
    return SizeOfType(value->Type, value->Type->ElementCount, compact);
}

int StackFootprintOfValue(ValueCell *value) {
    if (value == nullptr || !value->DataOnStack)
        return 0;
    return SizeOfValue(value, false);
}

int LayoutAlign(TypeDesc *type) { return type->Align > 0 ? type->Align : 1; }

int AlignUp(ParserCursor *cursor, int offset, int align) {
    int64_t misalignment = offset & (align - 1);
    return misalignment == 0 ? offset : CheckedSize(cursor, int64_t(offset) + align - misalignment);
}

int GrowSize(ParserCursor *cursor, int size, int extra) { return CheckedSize(cursor, int64_t(size) + extra); }

SymbolTable *NewMemberTable(ParserCursor *cursor) {
    auto *block = new (PoolGet(cursor, sizeof(MemberTableBlock), true)) MemberTableBlock{};
    TableSetup(&block->Table, block->Buckets, LOCAL_TABLE_SIZE, true);
    return &block->Table;
}

TypeDesc *MakeOpaqueStructType(ParserCursor *cursor, SharedString name, int size) {
    TypeDesc *type = GetDerivedType(cursor, &RootType, KindStruct, 0, name, false);
    type->MemberTable = NewMemberTable(cursor);
    type->Size = size;
    return type;
}

// The digits at positions 5 down to 2 count in decimal; after "9999" they wrap to "0000".
SharedString NextAnonymousName(char *nameTemplate) {
    for (int position = 5; position >= 2; position--) {
        if (nameTemplate[position] < '9') {
            nameTemplate[position]++;
            break;
        }
        nameTemplate[position] = '0';
    }
    return InternString(nameTemplate);
}
