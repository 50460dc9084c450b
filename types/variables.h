// Value cells, the global and string-literal tables, call frames and the two-level scope.
// Tested in tests/unit/variables_test.cpp and by the program tests.
#pragma once
#include <cstdint>
#include "core/pool.h"
#include "core/symbol_table.h"
#include "lexer/token_stream.h"

struct TypeDesc;

struct ValueCell {
    TypeDesc *Type;
    unsigned char *Data;
    ValueCell *LValueOwner; // the value whose storage this one designates, else null
    uint8_t DataOnHeap;     // the cell (with its data) is a heap block
    uint8_t DataOnStack;    // the cell and its data are interpreter stack space
    uint8_t IsAssignable;
};

// The header size as laid out on the stack; a cell's own data follows right behind it.
constexpr int VALUE_CELL_SIZE = RoundToGranule(sizeof(ValueCell));

constexpr int MAX_TMP_COPY_BUF = 256;

struct CallFrame {
    ParserCursor ReturnCursor;
    SharedString FunctionName;
    ValueCell *ResultSlot;
    ValueCell **Params;
    int ParamCount;
    SymbolTable Locals;
    SymbolEntry *LocalBuckets[LOCAL_TABLE_SIZE];
    CallFrame *Previous;
};

extern SymbolTable GlobalSymbols;
extern SymbolTable StringLiterals;
extern CallFrame *TopFrame;

// The visible value of a name (the running call's locals, then the globals), or null. In line:
// every name an expression or statement begins with is looked up so.
inline ValueCell *VisibleValue(SharedString name) {
    if (TopFrame != nullptr)
        if (SymbolEntry *local = TableFind(&TopFrame->Locals, name))
            return local->Value;
    SymbolEntry *global = TableFind(&GlobalSymbols, name);
    return global != nullptr ? global->Value : nullptr;
}

[[noreturn]] void PoolExhausted(ParserCursor *cursor);

// Zero-filled space on the heap or the interpreter stack; reports "out of memory" when there is none.
inline void *PoolGet(ParserCursor *cursor, int size, bool onHeap) {
    void *memory = onHeap ? HeapAlloc(static_cast<size_t>(size)) : StackAlloc(size);
    if (memory == nullptr) [[unlikely]]
        PoolExhausted(cursor);
    return memory;
}

// Stack space that the caller fills completely (headers and nodes it constructs whole).
inline void *StackGetUncleared(ParserCursor *cursor, int size) {
    void *memory = StackAllocUncleared(size);
    if (memory == nullptr) [[unlikely]]
        PoolExhausted(cursor);
    return memory;
}

ValueCell *ValueAllocData(ParserCursor *cursor, int dataSize, bool isLValue, ValueCell *owner, bool onHeap);
ValueCell *ValueAllocType(ParserCursor *cursor, TypeDesc *type, bool isLValue, ValueCell *owner, bool onHeap);
ValueCell *ValueAllocCopy(ParserCursor *cursor, ValueCell *source, bool onHeap);
ValueCell *ValueAllocShared(ParserCursor *cursor, TypeDesc *type, unsigned char *data, bool isLValue, ValueCell *owner);
ValueCell *ValueAllocSharedFrom(ParserCursor *cursor, ValueCell *source);
void ValuePop(ParserCursor *cursor, ValueCell *cell);
void ValueFree(ValueCell *cell);

ValueCell *VarDefine(ParserCursor *cursor, SharedString name, ValueCell *initialValue, TypeDesc *type, bool writable);
// Defines name over a cell the running call already owns (a parameter slot), without a copy.
void VarDefineOwnCell(ParserCursor *cursor, SharedString name, ValueCell *cell);
ValueCell *VarDefineOnce(ParserCursor *cursor, SharedString name, TypeDesc *type, bool isStatic, bool *firstVisit);
void VarDefineOver(ParserCursor *cursor, const char *name, TypeDesc *type, void *storage, bool writable);
bool VarIsDefined(SharedString name);
void VarLookup(ParserCursor *cursor, SharedString name, ValueCell **value);

ValueCell *StringLiteralFind(SharedString text);
void StringLiteralAdd(SharedString text, ValueCell *cell);

// The address held in a pointer cell; the out parameters (each may be null) get no cell, offset 0,
// the pointer's target type and true.
unsigned char *PointerTarget(ParserCursor *cursor, ValueCell *pointer, ValueCell **cell, int *offset,
                             TypeDesc **type, bool *isLValue);

void FramePush(ParserCursor *cursor, SharedString functionName, int parameterSlots);
void FramePop(ParserCursor *cursor);

void VariablesInit();
void VariablesCleanup();
void TableFreeAll(SymbolTable *table);
