// Type descriptors: the built-in ones and the tree through which every derived type is found
// again or created once, so type identity is pointer identity; sizes and alignment.
// Tested in tests/unit/types_test.cpp.
#pragma once
#include <cstdint>
#include "core/shared_strings.h"

struct ParserCursor;
struct SymbolTable;
struct ValueCell;

// Class tests are range tests on these numbers; the integer-only configuration has no
// floating kind, so every kind after unsigned long is one lower there.
enum TypeKind : int32_t {
    KindVoid,
    KindInt,
    KindShort,
    KindChar,
    KindLong,
    KindUnsignedInt,
    KindUnsignedShort,
    KindUnsignedLong,
#ifndef TARVO_INTEGER_ONLY
    KindDouble,
#endif
    KindFunction,
    KindMacro,
    KindPointer,
    KindArray,
    KindStruct,
    KindUnion,
    KindEnum,
    KindGotoLabel,
    KindTypeName,
};

#ifndef TARVO_INTEGER_ONLY
static_assert(KindDouble == 8 && KindTypeName == 17);
#else
static_assert(KindFunction == 8 && KindTypeName == 16);
#endif

inline bool IsIntegerKind(TypeKind kind) { return kind >= KindInt && kind <= KindUnsignedLong; }
inline bool IsNumericKind(TypeKind kind) {
#ifndef TARVO_INTEGER_ONLY
    return kind >= KindInt && kind <= KindDouble;
#else
    return IsIntegerKind(kind);
#endif
}

struct TypeDesc {
    TypeKind Kind;
    int32_t ElementCount;     // arrays only
    int32_t Size;             // bytes of one value; grows while a struct body is read
    int32_t Align;            // 0 for a struct or union without members
    SharedString Name;        // tag of a struct, union or enum; EmptyString otherwise
    TypeDesc *Parent;         // pointer target, array element, RootType for tagged types
    TypeDesc *FirstDerived;   // head of the list of types derived from this one
    TypeDesc *NextSibling;    // next in the parent's list
    SymbolTable *MemberTable; // struct and union members (the enum rule also sets IntType's)
    int32_t HeapOwned;        // 1 for descriptors made during the run
};

// Host pointers are kept whole: pointer types are pointer-sized and pointer-aligned.
constexpr int POINTER_SIZE = sizeof(void *);

extern int PointerAlign;
extern int IntAlign;

extern TypeDesc RootType;
extern TypeDesc IntType, ShortType, CharType, LongType, UnsignedIntType, UnsignedShortType,
    UnsignedLongType, VoidType, FunctionType, MacroType, GotoLabelType, TypeNameType;
#ifndef TARVO_INTEGER_ONLY
extern TypeDesc DoubleType;
#endif
extern TypeDesc *CharArrayType;
extern TypeDesc *CharPointerType;
extern TypeDesc *CharPointerPointerType;
extern TypeDesc *VoidPointerType;

void InitialiseTypes();
void ReleaseTypes();

TypeDesc *GetDerivedType(ParserCursor *cursor, TypeDesc *parent, TypeKind kind, int elementCount,
                         SharedString name, bool allowExisting);
TypeDesc *NewDerivedType(ParserCursor *cursor, TypeDesc *parent, TypeKind kind, int elementCount,
                         SharedString name, int size, int align);

int SizeOfType(TypeDesc *type, int elementCount, bool compact);
int SizeOfValue(ValueCell *value, bool compact);
int StackFootprintOfValue(ValueCell *value);

TypeDesc *MakeOpaqueStructType(ParserCursor *cursor, SharedString name, int size);
SharedString NextAnonymousName(char *nameTemplate);

// The two writable tag templates: "^s0000" for structs and unions, "^e0000" for enums.
extern char StructNameTemplate[7];
extern char EnumNameTemplate[7];

// Layout helpers for struct bodies and array elements. An alignment of 0 (an opaque struct, a
// struct with no member yet) counts as 1; a size above 1 GiB is "data type too large".
int LayoutAlign(TypeDesc *type);
int AlignUp(ParserCursor *cursor, int offset, int align);
int GrowSize(ParserCursor *cursor, int size, int extra);
// An empty member table of the small table size, one heap block (freed with HeapFree).
SymbolTable *NewMemberTable(ParserCursor *cursor);
