// Keyed hash tables: a key is a shared string, so buckets hash its address and chains compare
// pointers (lookups are in line in the header). New entries go to the head of their bucket. A
// growing table moves its entries to the new buckets; nothing walks a table in an order a
// program sees. Tested in tests/unit/tables_test.cpp.
#include <cstdint>
#include "core/pool.h"
#include "core/symbol_table.h"
#include "types/variables.h"

namespace {

// Entries per bucket past which a table of heap entries grows.
constexpr int MAX_TABLE_LOAD = 2;

// Twice the buckets, the entries moved over. Without the memory for them the table stays as it
// is: longer chains, nothing lost.
void GrowTable(SymbolTable *table) {
    if (table->Size > INT32_MAX / 2)
        return;
    int size = table->Size * 2;
    auto **buckets = static_cast<SymbolEntry **>(HeapAlloc(static_cast<size_t>(size) * sizeof(SymbolEntry *)));
    if (buckets == nullptr)
        return;
    for (int old = 0; old < table->Size; old++) {
        for (SymbolEntry *entry = table->Buckets[old]; entry != nullptr;) {
            SymbolEntry *next = entry->Next;
            SymbolEntry **bucket = &buckets[TableBucketIndex(size, entry->Key)];
            entry->Next = *bucket;
            *bucket = entry;
            entry = next;
        }
    }
    if (table->OwnsBuckets)
        HeapFree(table->Buckets);
    table->Buckets = buckets;
    table->Size = size;
    table->OwnsBuckets = true;
}

}  // namespace

void TableSetup(SymbolTable *table, SymbolEntry **buckets, int size, bool entriesOnHeap) {
    *table = SymbolTable{size, 0, buckets, entriesOnHeap, false};
    for (int i = 0; i < size; i++)
        buckets[i] = nullptr;
}

void TableReleaseBuckets(SymbolTable *table) {
    if (table->OwnsBuckets)
        HeapFree(table->Buckets);
    *table = SymbolTable{};
}

bool TableInsert(ParserCursor *cursor, SymbolTable *table, SharedString key, ValueCell *value, SharedString file,
                 int line, int column) {
    if (TableFind(table, key) != nullptr)
        return false;
    TableAddAbsent(cursor, table, key, value, file, line, column);
    return true;
}

void TableAddAbsent(ParserCursor *cursor, SymbolTable *table, SharedString key, ValueCell *value, SharedString file,
                    int line, int column) {
    // Every field is written below, so stack entries need no clearing.
    void *memory = table->EntriesOnHeap ? PoolGet(cursor, sizeof(SymbolEntry), true)
                                        : StackGetUncleared(cursor, sizeof(SymbolEntry));
    auto *entry = static_cast<SymbolEntry *>(memory);
    SymbolEntry **bucket = TableBucketOf(table, key);
    entry->DefFile = file;
    entry->DefLine = line;
    entry->DefColumn = static_cast<uint16_t>(column);
    entry->Key = key;
    entry->Value = value;
    entry->Next = *bucket;
    *bucket = entry;
    if (++table->Count > MAX_TABLE_LOAD * table->Size && table->EntriesOnHeap)
        GrowTable(table);
}

ValueCell *TableRemove(SymbolTable *table, SharedString key) {
    for (SymbolEntry **link = TableBucketOf(table, key); *link != nullptr; link = &(*link)->Next) {
        SymbolEntry *entry = *link;
        if (entry->Key == key) {
            ValueCell *value = entry->Value;
            *link = entry->Next;
            table->Count--;
            HeapFree(entry);
            return value;
        }
    }
    return nullptr;
}
