// The shared-string table: every identifier, file name and literal text is stored once.
// Entries keep their length, so texts holding NUL characters compare by length and never
// read past a shorter stored text. The table starts with 97 buckets and doubles them when its
// texts pass twice their number, so that many names cost linear time.
// Tested in tests/unit/tables_test.cpp.
#include <cstring>
#include "core/pool.h"
#include "core/shared_strings.h"
#include "core/report.h"

namespace {

struct StringEntry {
    StringEntry *Next;
    int Length;
    char Text[1];  // Length characters and a terminating NUL
};

constexpr int INTERN_TABLE_SIZE = 97;
constexpr int MAX_INTERN_LOAD = 2;  // texts per bucket past which the table grows
StringEntry *FirstBuckets[INTERN_TABLE_SIZE];
StringEntry **InternBuckets;  // the string table's chains: FirstBuckets until it grows
uint32_t InternSize;
uint32_t InternCount;

StringEntry **BucketOf(StringEntry **buckets, uint32_t size, const char *text, int length) {
    return &buckets[StringHash(text, length) % size];
}

// Twice the buckets, the texts moved over; where the host has no room the chains just grow longer.
void GrowInternTable() {
    uint32_t size = InternSize * 2;
    auto **buckets = static_cast<StringEntry **>(HeapAlloc(size * sizeof(StringEntry *)));
    if (buckets == nullptr)
        return;
    for (uint32_t old = 0; old < InternSize; old++) {
        for (StringEntry *entry = InternBuckets[old]; entry != nullptr;) {
            StringEntry *next = entry->Next;
            StringEntry **bucket = BucketOf(buckets, size, entry->Text, entry->Length);
            entry->Next = *bucket;
            *bucket = entry;
            entry = next;
        }
    }
    if (InternBuckets != FirstBuckets)
        HeapFree(InternBuckets);
    InternBuckets = buckets;
    InternSize = size;
}

StringEntry *EntryOf(SharedString text) {
    return reinterpret_cast<StringEntry *>(const_cast<char *>(text) - offsetof(StringEntry, Text));
}

}  // namespace

SharedString EmptyString;

// FNV-1a: every byte changes every later bit. A hash of shifted characters XORed together gives
// names that differ in a few digits (g1 ... g999999) the same value ever more often as their
// number grows, and chains of equal hashes no growth of the table shortens.
uint32_t StringHash(const char *text, int length) {
    uint32_t hash = 2166136261u;
    for (int i = 0; i < length; i++) {
        hash ^= static_cast<unsigned char>(text[i]);
        hash *= 16777619u;
    }
    return hash;
}

SharedString InternText(const char *text, int length) {
    StringEntry **bucket = BucketOf(InternBuckets, InternSize, text, length);
    for (StringEntry *entry = *bucket; entry != nullptr; entry = entry->Next)
        if (entry->Length == length && std::memcmp(entry->Text, text, static_cast<size_t>(length)) == 0)
            return entry->Text;
    auto *entry = static_cast<StringEntry *>(HeapAlloc(offsetof(StringEntry, Text) + static_cast<size_t>(length) + 1));
    if (entry == nullptr)
        ErrorAtCursor(nullptr, "out of memory");
    entry->Length = length;
    std::memcpy(entry->Text, text, static_cast<size_t>(length));
    entry->Next = *bucket;
    *bucket = entry;
    if (++InternCount > MAX_INTERN_LOAD * InternSize && InternSize <= UINT32_MAX / 2 / sizeof(StringEntry *))
        GrowInternTable();
    return entry->Text;
}

SharedString InternString(const char *text) { return InternText(text, static_cast<int>(std::strlen(text))); }

int SharedStringLength(SharedString text) { return EntryOf(text)->Length; }

void InternTableInit() {
    for (auto &bucket : FirstBuckets)
        bucket = nullptr;
    InternBuckets = FirstBuckets;
    InternSize = INTERN_TABLE_SIZE;
    InternCount = 0;
    EmptyString = InternText("", 0);
}

void InternTableFree() {
    for (uint32_t bucket = 0; bucket < InternSize; bucket++) {
        for (StringEntry *entry = InternBuckets[bucket]; entry != nullptr;) {
            StringEntry *next = entry->Next;
            HeapFree(entry);
            entry = next;
        }
    }
    if (InternBuckets != FirstBuckets)
        HeapFree(InternBuckets);
    InternBuckets = FirstBuckets;
    InternSize = INTERN_TABLE_SIZE;
    InternCount = 0;
    for (auto &bucket : FirstBuckets)
        bucket = nullptr;
    EmptyString = nullptr;
}
