// Value cells (with data, shared, over outside storage), the global and string-literal tables,
// defining and looking up names in the two-level scope (the running call's locals, then the
// globals), static storage names, and call frames. There is no block scope.
// Tested in tests/unit/variables_test.cpp and by the program tests.
#include "types/variables.h"
#include <cstring>
#include <new>
#include "core/data_access.h"
#include "core/internal_check.h"
#include "core/pool.h"
#include "core/report.h"
#include "parser/declarations.h"
#include "types/owned_storage.h"
#include "types/remembered_types.h"
#include "types/types.h"

SymbolTable GlobalSymbols;   // every global definition; entries and cells on the heap
SymbolTable StringLiterals;  // string-literal cells by their interned text
CallFrame *TopFrame;         // the running call; null while global code runs

namespace {

SymbolEntry *GlobalBuckets[GLOBAL_TABLE_SIZE];
SymbolEntry *StringLiteralBuckets[GLOBAL_TABLE_SIZE];

// The table of the current scope: the globals, or the running call's locals, whose table is made
// in *locals.
SymbolTable *CurrentScope(SymbolTable *locals) {
    if (TopFrame == nullptr)
        return &GlobalSymbols;
    *locals = LocalsOf(TopFrame);
    return locals;
}

// Globals live until shut-down; a call's definitions vanish with its frame.
bool DefineOnHeap() { return TopFrame == nullptr; }

// The cell was made for this definition and owns nothing else, so a refused heap cell is freed
// here (interactive input goes on after the report). absent: the name is known not to be in the
// current scope.
void InsertDefinition(ParserCursor *cursor, SharedString name, ValueCell *cell, bool absent = false) {
    SharedString file = cursor != nullptr ? cursor->FileName : nullptr;
    int line = cursor != nullptr ? cursor->Line : 0;
    int column = cursor != nullptr ? cursor->Column : 0;
    SymbolTable locals;
    SymbolTable *scope = CurrentScope(&locals);
    if (absent) {
        TableAddAbsent(cursor, scope, name, cell, file, line, column);
        return;
    }
    if (TableInsert(cursor, scope, name, cell, file, line, column))
        return;
    if (cell->DataOnHeap)
        HeapFree(cell);
    ErrorAtCursor(cursor, "'%s' is already defined", name);
}

// Whether the entry was made by this very declaration (same file, line and column).
bool DefinedHere(const ParserCursor *cursor, const SymbolEntry *entry) {
    return cursor->Line != 0 && entry->DefFile == cursor->FileName &&
           entry->DefLine == cursor->Line &&
           entry->DefColumn == static_cast<uint16_t>(cursor->Column);
}

// The cell that this very declaration defined in the current scope before, or null.
ValueCell *DefinedHereBefore(ParserCursor *cursor, SharedString name) {
    SymbolTable locals;
    const SymbolEntry *entry = TableFind(CurrentScope(&locals), name);
    return entry != nullptr && DefinedHere(cursor, entry) ? entry->Value : nullptr;
}

// VarDefine, absent: the name is known not to be in the current scope.
ValueCell *DefineVariable(ParserCursor *cursor, SharedString name, ValueCell *initialValue, TypeDesc *type,
                          bool writable, bool absent) {
    ValueCell *cell = initialValue != nullptr ? ValueAllocCopy(cursor, initialValue, DefineOnHeap())
                                              : ValueAllocType(cursor, type, writable, nullptr, DefineOnHeap());
    cell->IsAssignable = writable;
    cell->LValueOwner = nullptr;  // a variable owns its storage; the initial value may be a temporary
    InsertDefinition(cursor, name, cell, absent);
    RegisterVariableStorage(cell);
    return cell;
}

// "/file/function/name" inside a call, "/file/name" at file level, whole at any length: a cut
// name would let two statics share one storage. Built on the interpreter stack.
SharedString StaticStorageName(ParserCursor *cursor, SharedString name) {
    const char *pieces[] = {cursor->FileName, TopFrame != nullptr ? TopFrame->FunctionName : nullptr, name};
    int length = 0;
    for (const char *piece : pieces)
        if (piece != nullptr)
            length += 1 + static_cast<int>(std::strlen(piece));
    auto *buffer = static_cast<char *>(StackGetUncleared(cursor, length));
    int at = 0;
    for (const char *piece : pieces) {
        if (piece == nullptr)
            continue;
        buffer[at++] = '/';
        size_t pieceLength = std::strlen(piece);
        std::memcpy(buffer + at, piece, pieceLength);
        at += static_cast<int>(pieceLength);
    }
    SharedString storageName = InternText(buffer, length);
    StackPop(buffer, length);
    return storageName;
}

// One storage for the whole run under the storage name; each scope that executes the
// declaration sees it through an alias of the plain name, made once per scope.
ValueCell *DefineStatic(ParserCursor *cursor, SharedString name, TypeDesc *type, bool *firstVisit) {
    SharedString storageName = StaticStorageName(cursor, name);
    ValueCell *storage;
    if (!TableLookup(&GlobalSymbols, storageName, &storage, nullptr, nullptr, nullptr)) {
        storage = ValueAllocType(cursor, type, true, nullptr, true);
        RegisterVariableStorage(storage);
        TableInsert(cursor, &GlobalSymbols, storageName, storage, cursor->FileName, cursor->Line, cursor->Column);
        *firstVisit = true;
    }
    if (DefinedHereBefore(cursor, name) == nullptr)
        VarDefineOver(cursor, name, storage->Type, storage->Data, true);
    return storage;
}

// Makes room for a copy of n bytes at the stack top and moves the bytes there first: the source
// may lie in stack space released a moment ago that the new cell reuses, so it must be read
// before the cell's header is written. No size limit and no temporary buffer. The rest of the
// last granule reads as zero, as fresh stack space does.
ValueCell *StackCopyOf(ParserCursor *cursor, const unsigned char *source, int n) {
    int blockSize = RoundToGranule(VALUE_CELL_SIZE + n);
    unsigned char *block = Pool.HeapStackTop;
    if (blockSize > Pool.PoolLimit - block)
        ErrorAtCursor(cursor, "out of memory");
    if (n > 0)
        std::memmove(block + VALUE_CELL_SIZE, source, static_cast<size_t>(n));
    std::memset(block + VALUE_CELL_SIZE + n, 0, static_cast<size_t>(blockSize - VALUE_CELL_SIZE - n));
    StackAdvance(blockSize);
    StackDataOwned(block + VALUE_CELL_SIZE, n);
    auto *cell = new (block) ValueCell{};
    cell->Data = block + VALUE_CELL_SIZE;
    cell->DataOnStack = 1;
    return cell;
}

}  // namespace

void PoolExhausted(ParserCursor *cursor) { ErrorAtCursor(cursor, "out of memory"); }

ValueCell *ValueAllocData(ParserCursor *cursor, int dataSize, bool isLValue, ValueCell *owner, bool onHeap) {
    auto *block = static_cast<unsigned char *>(PoolGet(cursor, VALUE_CELL_SIZE + dataSize, onHeap));
    auto *cell = new (block) ValueCell{};
    cell->Data = block + VALUE_CELL_SIZE;
    cell->LValueOwner = owner;
    cell->DataOnHeap = onHeap;
    cell->DataOnStack = !onHeap;
    cell->IsAssignable = isLValue;
    if (!onHeap)
        StackDataOwned(cell->Data, dataSize);
    return cell;
}

// An aggregate may be empty (int a[], a struct of empty arrays) and then has empty storage; any
// other type of size 0 but void means the interpreter asked for a cell it cannot use.
int CellDataSize(TypeDesc *type) {
    int size = SizeOfType(type, type->ElementCount, false);
    if (type->Kind != KindArray && type->Kind != KindStruct && type->Kind != KindUnion)
        INTERNAL_CHECK("variable", size > 0 || type == &VoidType);
    return size;
}

ValueCell *ValueAllocType(ParserCursor *cursor, TypeDesc *type, bool isLValue, ValueCell *owner, bool onHeap) {
    ValueCell *cell = ValueAllocData(cursor, CellDataSize(type), isLValue, owner, onHeap);
    cell->Type = type;
    return cell;
}

// The copy takes the type's exact (compact) size: a char copy has 1 data byte. The source's
// header is read first, since the new cell's header may be written over it.
ValueCell *ValueAllocCopy(ParserCursor *cursor, ValueCell *source, bool onHeap) {
    ValueCell header = *source;
    int n = SizeOfValue(&header, true);
    ValueCell *cell;
    if (onHeap) {
        cell = ValueAllocData(cursor, n, false, nullptr, true);
        if (n > 0)
            std::memcpy(cell->Data, header.Data, static_cast<size_t>(n));
    } else {
        cell = StackCopyOf(cursor, header.Data, n);
    }
    cell->Type = header.Type;
    cell->IsAssignable = header.IsAssignable;
    cell->LValueOwner = header.LValueOwner;
    return cell;
}

ValueCell *ValueAllocShared(ParserCursor *cursor, TypeDesc *type, unsigned char *data, bool isLValue, ValueCell *owner) {
    auto *cell = new (PoolGet(cursor, VALUE_CELL_SIZE, false)) ValueCell{};
    cell->Type = type;
    cell->Data = data;
    cell->LValueOwner = owner;
    cell->IsAssignable = isLValue;
    return cell;
}

ValueCell *ValueAllocSharedFrom(ParserCursor *cursor, ValueCell *source) {
    return ValueAllocShared(cursor, source->Type, source->Data, source->IsAssignable,
                            source->IsAssignable ? source : nullptr);
}

// The cell must be the newest stack allocation; heap cells are never popped.
void ValuePop(ParserCursor *cursor, ValueCell *cell) {
    if (cell->DataOnHeap)
        return;
    if (!StackPop(cell, VALUE_CELL_SIZE + StackFootprintOfValue(cell)))
        ErrorAtCursor(cursor, "stack underrun");
}

// Storage behind a cell over outside storage belongs to someone else and stays.
void ValueFree(ValueCell *cell) {
    if (!cell->DataOnHeap)
        return;
    ForgetVariableStorage(cell);
    if (cell->Type == &FunctionType) {
        FunctionInfo *function = FunctionInfoOf(cell);
        if (function->NativeHandler == nullptr && function->BodyCursor.Pos != nullptr) {
            ForgetRememberedTypes();  // they may stand in these tokens
            HeapFree(function->BodyCursor.Pos);
        }
        HeapFree(function->NamedEntries);
    } else if (cell->Type == &MacroType) {
        HeapFree(MacroInfoOf(cell)->BodyCursor.Pos);
    }
    HeapFree(cell);
}

ValueCell *VarDefine(ParserCursor *cursor, SharedString name, ValueCell *initialValue, TypeDesc *type, bool writable) {
    return DefineVariable(cursor, name, initialValue, type, writable, false);
}

// The entry TableInsert would make in a frame's table at the body's place.
ParameterEntry ParameterEntryOf(const ParserCursor *body, SharedString name, int slot) {
    SymbolEntry entry{nullptr, body->FileName, body->Line,
                      static_cast<uint16_t>(body->Column), name, nullptr};
    return ParameterEntry{entry, TableBucketIndex(LOCAL_TABLE_SIZE, name), slot};
}

// A declaration executed again in the same scope (a loop body, a goto back) keeps its variable.
ValueCell *VarDefineOnce(ParserCursor *cursor, SharedString name, TypeDesc *type, bool isStatic, bool *firstVisit) {
    *firstVisit = false;
    if (isStatic)
        return DefineStatic(cursor, name, type, firstVisit);
    // One look: the same declaration met again, or a name not yet in the scope (the commonest).
    SymbolTable locals;
    const SymbolEntry *entry = TableFind(CurrentScope(&locals), name);
    if (entry != nullptr && DefinedHere(cursor, entry))
        return entry->Value;
    *firstVisit = true;
    return DefineVariable(cursor, name, nullptr, type, true, entry == nullptr);
}

// Inside a call the alias is a stack header, released with the frame; globally a heap header.
void VarDefineOver(ParserCursor *cursor, const char *name, TypeDesc *type, void *storage, bool writable) {
    ValueCell *cell;
    if (DefineOnHeap()) {
        cell = ValueAllocData(nullptr, 0, writable, nullptr, true);
        cell->Type = type;
        cell->Data = static_cast<unsigned char *>(storage);
        RegisterHostStorage(type, storage, writable);
    } else {
        cell = ValueAllocShared(cursor, type, static_cast<unsigned char *>(storage), writable, nullptr);
    }
    InsertDefinition(cursor, InternString(name), cell);
}

bool VarIsDefined(SharedString name) { return VisibleValue(name) != nullptr; }

// Every entry holds a cell: a name that is not visible is one without an entry.
void VarLookup(ParserCursor *cursor, SharedString name, ValueCell **value) {
    *value = VisibleValue(name);
    if (*value == nullptr)
        ErrorAtCursor(cursor, "'%s' is undefined", name);
}

ValueCell *StringLiteralFind(SharedString text) {
    ValueCell *cell;
    return TableLookup(&StringLiterals, text, &cell, nullptr, nullptr, nullptr) ? cell : nullptr;
}

void StringLiteralAdd(SharedString text, ValueCell *cell) {
    TableInsert(nullptr, &StringLiterals, text, cell, nullptr, 0, 0);
    RegisterHostString(text);
}

unsigned char *PointerTarget(ParserCursor *, ValueCell *pointer, ValueCell **cell, int *offset, TypeDesc **type,
                             bool *isLValue) {
    if (cell != nullptr)
        *cell = nullptr;
    if (offset != nullptr)
        *offset = 0;
    if (type != nullptr)
        *type = pointer->Type->Parent;
    if (isLValue != nullptr)
        *isLValue = true;
    return LoadPointer(pointer->Data);
}

void FramePop(ParserCursor *cursor) {
    if (TopFrame == nullptr)
        ErrorAtCursor(cursor, "stack is empty - can't go back");
    TopFrame = TopFrame->Previous;
    StackPopFrame();
}

void VariablesInit() {
    TableSetup(&GlobalSymbols, GlobalBuckets, GLOBAL_TABLE_SIZE, true);
    TableSetup(&StringLiterals, StringLiteralBuckets, GLOBAL_TABLE_SIZE, true);
    TopFrame = nullptr;
}

void VariablesCleanup() {
    TableFreeAll(&GlobalSymbols);
    TableFreeAll(&StringLiterals);
}

void TableFreeAll(SymbolTable *table) {
    for (int bucket = 0; bucket < table->Size; bucket++) {
        SymbolEntry *entry = table->Buckets[bucket];
        while (entry != nullptr) {
            SymbolEntry *next = entry->Next;
            ValueFree(entry->Value);
            HeapFree(entry);
            entry = next;
        }
        table->Buckets[bucket] = nullptr;
    }
    TableReleaseBuckets(table);
}
