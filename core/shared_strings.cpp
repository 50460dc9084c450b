// The shared-string table: every identifier, file name and literal text is stored once.
// Entries keep their length, so texts holding NUL characters compare by length and never
// read past a shorter stored text. Tested in tests/unit/tables_test.cpp.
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
StringEntry *InternBuckets[INTERN_TABLE_SIZE];  // the string table's chains

StringEntry *EntryOf(SharedString text) {
    return reinterpret_cast<StringEntry *>(const_cast<char *>(text) - offsetof(StringEntry, Text));
}

}  // namespace

SharedString EmptyString;

uint32_t StringHash(const char *text, int length) {
    uint32_t hash = static_cast<uint32_t>(length);
    int shift = 8;
    for (int i = 0; i < length; i++) {
        if (shift > 25)
            shift -= 26;
        hash ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(text[i]))) << shift;
        shift += 7;
    }
    return hash;
}

SharedString InternText(const char *text, int length) {
    StringEntry **bucket = &InternBuckets[StringHash(text, length) % INTERN_TABLE_SIZE];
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
    return entry->Text;
}

SharedString InternString(const char *text) { return InternText(text, static_cast<int>(std::strlen(text))); }

int SharedStringLength(SharedString text) { return EntryOf(text)->Length; }

void InternTableInit() {
    for (auto &bucket : InternBuckets)
        bucket = nullptr;
    EmptyString = InternText("", 0);
}

void InternTableFree() {
    for (auto &bucket : InternBuckets) {
        for (StringEntry *entry = bucket; entry != nullptr;) {
            StringEntry *next = entry->Next;
            HeapFree(entry);
            entry = next;
        }
        bucket = nullptr;
    }
    EmptyString = nullptr;
}
