// Keyed hash tables: a key is a shared string, so buckets hash its address and chains compare
// pointers (lookups are in line in the header). Tables never grow; new entries go to the head
// of their bucket. Tested in tests/unit/tables_test.cpp.
#include <cstdint>
#include "core/pool.h"
#include "core/symbol_table.h"
#include "types/variables.h"

void TableSetup(SymbolTable *table, SymbolEntry **buckets, int size, bool entriesOnHeap) {
    table->Size = static_cast<int16_t>(size);
    table->EntriesOnHeap = entriesOnHeap;
    table->Buckets = buckets;
    for (int i = 0; i < size; i++)
        buckets[i] = nullptr;
}

bool TableInsert(SymbolTable *table, SharedString key, ValueCell *value, SharedString file, int line, int column) {
    if (TableFind(table, key) != nullptr)
        return false;
    // Every field is written below, so stack entries need no clearing.
    void *memory = table->EntriesOnHeap ? PoolGet(nullptr, sizeof(SymbolEntry), true)
                                        : StackGetUncleared(nullptr, sizeof(SymbolEntry));
    auto *entry = static_cast<SymbolEntry *>(memory);
    SymbolEntry **bucket = TableBucketOf(table, key);
    entry->DefFile = file;
    entry->DefLine = line;
    entry->DefColumn = static_cast<uint16_t>(column);
    entry->Key = key;
    entry->Value = value;
    entry->Next = *bucket;
    *bucket = entry;
    return true;
}

ValueCell *TableRemove(SymbolTable *table, SharedString key) {
    for (SymbolEntry **link = TableBucketOf(table, key); *link != nullptr; link = &(*link)->Next) {
        SymbolEntry *entry = *link;
        if (entry->Key == key) {
            ValueCell *value = entry->Value;
            *link = entry->Next;
            HeapFree(entry);
            return value;
        }
    }
    return nullptr;
}
