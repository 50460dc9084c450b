// Chained hash tables with a fixed bucket count, keyed by shared-string pointer.
// Tested in tests/unit/tables_test.cpp.
#pragma once
#include <cstdint>
#include "core/shared_strings.h"

struct ValueCell;

struct SymbolEntry {
    SymbolEntry *Next;
    SharedString DefFile;  // where the name was defined; null without a source position
    uint16_t DefLine;
    uint16_t DefColumn;
    SharedString Key;
    ValueCell *Value;
};

struct SymbolTable {
    int16_t Size;           // number of buckets
    int16_t EntriesOnHeap;  // 1: entries are heap blocks; 0: interpreter stack space
    SymbolEntry **Buckets;
};

constexpr int GLOBAL_TABLE_SIZE = 97;
constexpr int LOCAL_TABLE_SIZE = 11;

void TableSetup(SymbolTable *table, SymbolEntry **buckets, int size, bool entriesOnHeap);
bool TableInsert(SymbolTable *table, SharedString key, ValueCell *value, SharedString file, int line, int column);
bool TableLookup(SymbolTable *table, SharedString key, ValueCell **value, SharedString *file, int *line, int *column);
ValueCell *TableRemove(SymbolTable *table, SharedString key);
