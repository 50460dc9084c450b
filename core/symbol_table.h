// Chained hash tables keyed by shared-string pointer. A table of heap entries grows (to twice
// its buckets) when its entries pass twice its buckets, so that many names cost linear time; a
// table of stack entries (a call's locals) keeps its size. Tested in tests/unit/tables_test.cpp.
#pragma once
#include <cstdint>
#include "core/shared_strings.h"

struct ParserCursor;
struct ValueCell;

struct SymbolEntry {
    SymbolEntry *Next;
    SharedString DefFile;  // where the name was defined; null without a source position
    int32_t DefLine;
    uint16_t DefColumn;
    SharedString Key;
    ValueCell *Value;
};

struct SymbolTable {
    int32_t Size;    // number of buckets
    int32_t Count;   // entries
    SymbolEntry **Buckets;
    bool EntriesOnHeap;  // heap blocks, and the table grows; else interpreter stack space
    bool OwnsBuckets;    // the buckets are a heap block the table made when it grew
};

constexpr int GLOBAL_TABLE_SIZE = 97;
constexpr int LOCAL_TABLE_SIZE = 11;

void TableSetup(SymbolTable *table, SymbolEntry **buckets, int size, bool entriesOnHeap);
// Gives back the buckets the table made when it grew; it is empty then, over no buckets.
void TableReleaseBuckets(SymbolTable *table);
// Adds the key with its value and definition place; false when the key is there already. A
// table with no room for the entry reports "out of memory" at the cursor.
bool TableInsert(ParserCursor *cursor, SymbolTable *table, SharedString key, ValueCell *value, SharedString file,
                 int line, int column);
// TableInsert of a key the caller has just found absent.
void TableAddAbsent(ParserCursor *cursor, SymbolTable *table, SharedString key, ValueCell *value, SharedString file,
                    int line, int column);
// The bucket number of a key among size buckets: its address mixed (the low bits of aligned
// addresses say little) and scaled to the count by a multiply, not a division: every name
// lookup asks.
inline int TableBucketIndex(int size, SharedString key) {
    auto mixed = static_cast<uint32_t>((reinterpret_cast<uintptr_t>(key) >> 3) * 0x9E3779B1u);
    return static_cast<int>((uint64_t(mixed) * uint64_t(size)) >> 32);
}

inline SymbolEntry **TableBucketOf(const SymbolTable *table, SharedString key) {
    return &table->Buckets[TableBucketIndex(table->Size, key)];
}

inline SymbolEntry *TableFind(const SymbolTable *table, SharedString key) {
    for (SymbolEntry *entry = *TableBucketOf(table, key); entry != nullptr; entry = entry->Next)
        if (entry->Key == key)
            return entry;
    return nullptr;
}

// The value (and, where file is not null, the definition's place) of key; false when absent.
inline bool TableLookup(SymbolTable *table, SharedString key, ValueCell **value, SharedString *file, int *line,
                        int *column) {
    SymbolEntry *entry = TableFind(table, key);
    if (entry == nullptr)
        return false;
    *value = entry->Value;
    if (file != nullptr) {
        *file = entry->DefFile;
        *line = entry->DefLine;
        *column = entry->DefColumn;
    }
    return true;
}
ValueCell *TableRemove(SymbolTable *table, SharedString key);
