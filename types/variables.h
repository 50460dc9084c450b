// Value cells, the global and string-literal tables, call frames and the two-level scope.
// Tested in tests/unit/variables_test.cpp and by the program tests.
#pragma once
#include <cstdint>
#include <cstring>
#include <new>
#include "core/memory_check.h"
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

// A running call. The caller's cursor needs no saving: the body runs on a cursor of its own,
// kept here rather than on the host stack, which every nested call uses up.
struct CallFrame {
    ParserCursor Body;  // the caller copies the body cursor in
    SharedString FunctionName;
    ValueCell *ResultSlot;  // where a return statement stores the result
    ValueCell **Params;     // the argument array
    int ParamCount;         // arguments written, extra ones of a variadic call included
    SymbolEntry *LocalBuckets[LOCAL_TABLE_SIZE];  // the locals' table (LocalsOf)
    CallFrame *Previous;
};

extern SymbolTable GlobalSymbols;
extern SymbolTable StringLiterals;
extern CallFrame *TopFrame;

// The table of a frame's locals over its buckets: of a fixed size, its entries on the stack, so
// nothing but the buckets needs keeping.
inline SymbolTable LocalsOf(CallFrame *frame) { return SymbolTable{LOCAL_TABLE_SIZE, 0, frame->LocalBuckets, false, false}; }

// The visible value of a name (the running call's locals, then the globals), or null. In line:
// every name an expression or statement begins with is looked up so.
[[gnu::always_inline]] inline ValueCell *VisibleValue(SharedString name) {
    if (TopFrame != nullptr) {
        const SymbolTable locals = LocalsOf(TopFrame);
        if (SymbolEntry *local = TableFind(&locals, name))
            return local->Value;
    }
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
    if (!StackHasRoom(size)) [[unlikely]]
        PoolExhausted(cursor);
    return StackTake(size);
}

// The data bytes a cell made for the type holds.
int CellDataSize(TypeDesc *type);
// A temporary cell (not an lvalue) over stack space already taken: the header at block, then
// dataSize bytes of zero-filled data, which the caller marks as reachable in the shadow.
// Scalar: the data is at most one granule, and where there is none (void) the block goes on
// behind the header.
template <bool Scalar = false>
inline ValueCell *PlaceStackCellUnmarked(unsigned char *block, TypeDesc *type, int dataSize) {
    unsigned char *data = block + VALUE_CELL_SIZE;
    if (Scalar || (dataSize > 0 && dataSize <= STACK_GRANULE)) {  // a scalar: one store
        constexpr unsigned char zero[STACK_GRANULE] = {};
        std::memcpy(data, zero, STACK_GRANULE);
    } else {
        std::memset(data, 0, static_cast<size_t>(RoundToGranule(dataSize)));
    }
    return new (block) ValueCell{type, data, nullptr, 0, 1, 0};
}

// PlaceStackCellUnmarked with its data marked: the program may reach it.
inline ValueCell *PlaceStackCell(unsigned char *block, TypeDesc *type, int dataSize) {
    ValueCell *cell = PlaceStackCellUnmarked(block, type, dataSize);
    StackDataOwned(cell->Data, dataSize);
    return cell;
}

ValueCell *ValueAllocData(ParserCursor *cursor, int dataSize, bool isLValue, ValueCell *owner, bool onHeap);
ValueCell *ValueAllocType(ParserCursor *cursor, TypeDesc *type, bool isLValue, ValueCell *owner, bool onHeap);
ValueCell *ValueAllocCopy(ParserCursor *cursor, ValueCell *source, bool onHeap);
ValueCell *ValueAllocShared(ParserCursor *cursor, TypeDesc *type, unsigned char *data, bool isLValue, ValueCell *owner);
ValueCell *ValueAllocSharedFrom(ParserCursor *cursor, ValueCell *source);
void ValuePop(ParserCursor *cursor, ValueCell *cell);
void ValueFree(ValueCell *cell);

ValueCell *VarDefine(ParserCursor *cursor, SharedString name, ValueCell *initialValue, TypeDesc *type, bool writable);
// A parameter's table entry in a call's frame but for its link and value, and its bucket: the
// same at every call (the bucket depends on the name only, the place is the body's cursor's),
// so worked out once for a function.
struct ParameterEntry {
    SymbolEntry Entry;
    int Bucket;  // in the frame's table
    int Slot;    // the parameter's number, from 0
};
ParameterEntry ParameterEntryOf(const ParserCursor *body, SharedString name, int slot);

// Enters a parameter of the frame, the newest, over its slot, which becomes a writable local. The
// caller has checked that the name is new. The entry goes to `entry` where FramePush took room
// for it, else to fresh stack space (without room, "out of memory" at the body, where the
// parameters' other reports are). In line: every call enters its parameters.
inline void FrameBindParameter(CallFrame *frame, const ParameterEntry &made, ValueCell *slot,
                               SymbolEntry *entry = nullptr) {
    slot->IsAssignable = true;
    SymbolEntry **bucket = &frame->LocalBuckets[made.Bucket];
    if (entry == nullptr)
        entry = static_cast<SymbolEntry *>(StackGetUncleared(&frame->Body, sizeof(SymbolEntry)));
    const SymbolEntry &place = made.Entry;
    *entry = SymbolEntry{*bucket, place.DefFile, place.DefLine, place.DefColumn, place.Key, slot};
    *bucket = entry;
}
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

// A new frame, with a frame mark of its own below it, as the running call; the caller fills in
// its body cursor, result slot and arguments. FramePop releases it and everything pushed since.
// In line: every call pushes one. With firstEntry, the table entry of the frame's first local
// comes in the same block, right behind it, where it fits (*firstEntry; else null, and the
// entry is taken on its own, where a report would come then).
inline CallFrame *FramePush(ParserCursor *cursor, SharedString functionName, SymbolEntry **firstEntry = nullptr) {
    constexpr int frameBytes = STACK_GRANULE + sizeof(CallFrame);
    constexpr int withEntry = frameBytes + sizeof(SymbolEntry);
    unsigned char *block;
    if (firstEntry != nullptr && StackHasRoom(withEntry)) [[likely]] {
        block = static_cast<unsigned char *>(StackTake(withEntry));
        *firstEntry = reinterpret_cast<SymbolEntry *>(block + frameBytes);
    } else {
        block = static_cast<unsigned char *>(StackGetUncleared(cursor, frameBytes));
        if (firstEntry != nullptr)
            *firstEntry = nullptr;
    }
    StackMarkFrameAt(block);
    auto *frame = new (block + STACK_GRANULE) CallFrame;  // every field is set below or by the caller
    frame->FunctionName = functionName;
    frame->ResultSlot = nullptr;
    frame->Params = nullptr;
    frame->ParamCount = 0;
    // Copied from empty buckets rather than cleared: the compiler makes a string operation of a
    // clear this size, which is slow to start.
    static constexpr SymbolEntry *NoEntries[LOCAL_TABLE_SIZE] = {};
    std::memcpy(frame->LocalBuckets, NoEntries, sizeof NoEntries);
    frame->Previous = TopFrame;
    TopFrame = frame;
    return frame;
}

void FramePop(ParserCursor *cursor);

void VariablesInit();
void VariablesCleanup();
void TableFreeAll(SymbolTable *table);
