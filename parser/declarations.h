// Variable declarations with initialisers, function prototypes and definitions, macros, typedefs.
// Tested by the program tests.
#pragma once
#include "core/shared_strings.h"
#include "lexer/token_stream.h"
#include "library/library.h"
#include "types/variables.h"

struct TypeDesc;

constexpr int MaxParameters = 16;

// Where the parts of a call's first block lie (expression/call.cpp), as offsets from its start.
struct CallLayout {
    int ResultSize;  // the result cell's data bytes
    int NodeAt;      // the result's expression stack node
    int ArrayAt;     // the argument array; the frame mark is the granule before it
    int SlotAt;      // the first parameter slot, where the block reaches beyond
    int SlotSize;    // its data bytes
    int BlockSize;
    // Where FunctionInfo::ShadowFits: the block's shadow, owning the bytes of the result's and
    // the first slot's data.
    unsigned char Shadow[SHADOW_PATTERN_SPAN];
};

// The data of a function value. The parameter types lie right behind it in the same block
// (ParameterTypesOf), then their names, which only the definition reads. Every library function
// has one: what only a body needs is a block of its own.
struct FunctionInfo {
    TypeDesc *ResultType;
    int ParameterCount;
    int NamedParameters;           // those with a name, which a call enters as locals
    LibraryHandler NativeHandler;  // null for interpreted functions
    ParserCursor BodyCursor;       // Pos: the function's own copy of its body; null for prototypes
    // The named parameters' table entries, in order, worked out when the body is read (null
    // before); FreshNames of them come before the first whose name stands before it too, which
    // each call reports.
    ParameterEntry *NamedEntries;
    // Worked out at the definition where no size in the signature can change later (scalars
    // only); otherwise each call works it out, as a struct type may be completed meanwhile.
    CallLayout Layout;
    bool LayoutFixed;
    bool ShadowFits;  // the layout is fixed, the result and the parameters are scalars, and the
                      // block has SHADOW_PATTERN_LEAST to SHADOW_PATTERN_SPAN granules
    uint8_t IsVariadic;
    int8_t FreshNames;
    uint16_t IntegerSlots;  // bit i: parameter i has an integer type, whose arguments read as ints
};
static_assert(MaxParameters <= 16, "a bit of IntegerSlots for each parameter");

inline TypeDesc **ParameterTypesOf(FunctionInfo *info) { return reinterpret_cast<TypeDesc **>(info + 1); }

// The data of a macro value; the names lie right behind it in the same block.
struct MacroInfo {
    int ParameterCount;
    SharedString *ParameterNames;
    ParserCursor BodyCursor;
    bool IsIntegerLiteral;  // the body is one int or char literal, whose value is known at the #define
    int32_t IntegerValue;
};

inline FunctionInfo *FunctionInfoOf(ValueCell *value) { return reinterpret_cast<FunctionInfo *>(value->Data); }
inline MacroInfo *MacroInfoOf(ValueCell *value) { return reinterpret_cast<MacroInfo *>(value->Data); }

ValueCell *DefineFunction(ParserCursor *cursor, TypeDesc *resultType, SharedString name);
int CountParameters(ParserCursor *cursor);
bool InterpretDeclaration(ParserCursor *cursor, TokenCode firstToken);
void InitialiseDeclared(ParserCursor *cursor, ValueCell *variable, bool doAssign);
void DefineMacro(ParserCursor *cursor);
void DefineTypedef(ParserCursor *cursor);
