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
    // Where the block has at most SHADOW_PATTERN_SPAN granules and the layout is fixed: its
    // shadow, 1 for the granules of the result's and the first slot's data.
    bool ShadowFits;
    unsigned char Shadow[SHADOW_PATTERN_SPAN];
};

// The data of a function value; the parameter arrays lie right behind it in the same block.
struct FunctionInfo {
    TypeDesc *ResultType;
    int ParameterCount;
    int IsVariadic;
    int NamedParameters;  // those with a name, which a call enters as locals
    TypeDesc **ParameterTypes;
    SharedString *ParameterNames;
    // The named parameters' table entries, in order, worked out when the body is read, and how
    // many come before the first whose name stands before it too (which each call reports).
    ParameterEntry *NamedEntries;
    int FreshNames;
    LibraryHandler NativeHandler;  // null for interpreted functions
    ParserCursor BodyCursor;       // Pos: the function's own copy of its body; null for prototypes
    // Worked out at the definition where no size in the signature can change later (scalars
    // only); otherwise each call works it out, as a struct type may be completed meanwhile.
    bool LayoutFixed;
    CallLayout Layout;
};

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
