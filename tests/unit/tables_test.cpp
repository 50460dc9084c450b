// Shared strings (interning identity, the hash, texts holding NUL) and keyed tables.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include "core/pool.h"
#include "core/shared_strings.h"
#include "core/symbol_table.h"
#include "driver/platform.h"

namespace {

// These tests check that equal texts intern to one pointer and that SymbolTable finds its entries
// by that pointer. The fixture opens the pool first, then the intern table, then a table over an
// array of 11 buckets, and tears them down in the reverse order. Keys come from InternString or
// InternText, while the values are made-up addresses that are compared but not followed. The last
// tests add far more names than there are starting buckets, so lookups must survive both chaining
// and growth.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PoolInit(4096));
        InternTableInit();
        TableSetup(&table, buckets, 11, true);
    }
    void TearDown() override {
        for (int bucket = 0; bucket < table.Size; bucket++)
            for (SymbolEntry *entry = table.Buckets[bucket]; entry != nullptr;) {
                // Next has to be read before the entry is freed, since the link lies inside the
                // entry.
                SymbolEntry *next = entry->Next;
                HeapFree(entry);
                entry = next;
            }
        // The table may have grown past the fixture's own array, so its buckets are released
        // through the table.
        TableReleaseBuckets(&table);
        InternTableFree();
        PoolCleanup();
    }
    SymbolEntry *buckets[11];
    SymbolTable table;
    // Two distinct non-null addresses are enough here, because the table hands the pointers back
    // unread.
    ValueCell *const first = reinterpret_cast<ValueCell *>(0x1000);
    ValueCell *const second = reinterpret_cast<ValueCell *>(0x2000);
};

// Texts that differ in a character or two hash apart: a million numbered names, and texts that
// differ only past a NUL.
TEST_F(TablesTest, HashesSeparateSimilarTexts) {
    EXPECT_EQ(StringHash("", 0), 2166136261u);
    EXPECT_EQ(StringHash("a", 1), 0xE40C292Cu);
    // The length is passed in, so the hash must go on past the NUL to the byte that differs.
    EXPECT_NE(StringHash("a\0b", 3), StringHash("a\0c", 3));
    std::vector<uint32_t> hashes;
    for (int i = 0; i < 1000000; i++) {
        std::string name = "g" + std::to_string(i);
        hashes.push_back(StringHash(name.data(), static_cast<int>(name.size())));
    }
    std::sort(hashes.begin(), hashes.end());
    // std::unique drops only neighbouring duplicates, hence the sort before it. The distance left
    // is the number of different hashes.
    auto distinct = std::unique(hashes.begin(), hashes.end()) - hashes.begin();
    // Of a million names, at most 999 may be lost to collisions.
    EXPECT_GT(distinct, 999000);
}

TEST_F(TablesTest, InterningGivesOnePointerPerText) {
    SharedString ab = InternString("ab");
    EXPECT_EQ(InternString("ab"), ab);
    EXPECT_NE(InternString("abc"), ab);
    // InternText takes a length, so only the first three letters count and the result is the
    // pointer of "abc".
    EXPECT_EQ(InternText("abcdef", 3), InternString("abc"));
    EXPECT_EQ(InternString(""), EmptyString);
    EXPECT_STREQ(ab, "ab");
    EXPECT_EQ(SharedStringLength(ab), 2);
}

TEST_F(TablesTest, TextsWithNulCompareByTheirWholeLength) {
    SharedString withNul = InternText("a\0b", 3);
    SharedString otherTail = InternText("a\0c", 3);
    SharedString shorter = InternString("a");
    EXPECT_NE(withNul, otherTail);
    EXPECT_NE(withNul, shorter);
    EXPECT_EQ(InternText("a\0b", 3), withNul);
    EXPECT_EQ(SharedStringLength(withNul), 3);
    // Four bytes are compared: the three of the text and the NUL that ends it.
    EXPECT_EQ(std::memcmp(withNul, "a\0b", 4), 0);
}

TEST_F(TablesTest, InsertLookupAndRemove) {
    SharedString key = InternString("x");
    SharedString file = InternString("t.c");
    EXPECT_TRUE(TableInsert(nullptr, &table, key, first, file, 3, 7));
    // A second insert under the same key returns false, and the lookup below shows that it changed
    // nothing.
    EXPECT_FALSE(TableInsert(nullptr, &table, key, second, nullptr, 9, 9));

    ValueCell *value = nullptr;
    SharedString foundFile = nullptr;
    int line = 0, column = 0;
    ASSERT_TRUE(TableLookup(&table, key, &value, &foundFile, &line, &column));
    EXPECT_EQ(value, first);  // the first definition and its place are kept
    EXPECT_EQ(foundFile, file);
    EXPECT_EQ(line, 3);
    EXPECT_EQ(column, 7);

    line = column = -1;
    ASSERT_TRUE(TableLookup(&table, key, &value, nullptr, &line, &column));
    EXPECT_EQ(line, -1);  // a null out-file leaves the place untouched
    EXPECT_EQ(column, -1);

    EXPECT_EQ(TableRemove(&table, InternString("absent")), nullptr);
    EXPECT_EQ(TableRemove(&table, key), first);
    EXPECT_FALSE(TableLookup(&table, key, &value, nullptr, nullptr, nullptr));
    // Once removed, the key is free again and takes the second value.
    EXPECT_TRUE(TableInsert(nullptr, &table, key, second, nullptr, 0, 0));
}

TEST_F(TablesTest, KeysSharingABucketStayApart) {
    // More keys than buckets force chains.
    SharedString keys[30];
    for (int i = 0; i < 30; i++) {
        std::string name = "k" + std::to_string(i);
        keys[i] = InternString(name.c_str());
        // Values are the multiples 16, 32, 48 and so on, so no key has a null value and no two
        // keys share one.
        ASSERT_TRUE(TableInsert(nullptr, &table, keys[i], reinterpret_cast<ValueCell *>(uintptr_t(i + 1) * 16), nullptr, 0, 0));
    }
    // Key 12 was given 13 * 16 = 208. Taking it out must leave the keys chained around it
    // reachable.
    ASSERT_EQ(TableRemove(&table, keys[12]), reinterpret_cast<ValueCell *>(uintptr_t(13) * 16));
    for (int i = 0; i < 30; i++) {
        ValueCell *value = nullptr;
        EXPECT_EQ(TableLookup(&table, keys[i], &value, nullptr, nullptr, nullptr), i != 12) << i;
        if (i != 12) {
            EXPECT_EQ(value, reinterpret_cast<ValueCell *>(uintptr_t(i + 1) * 16));
        }
    }
}

// Many names: the tables grow as they fill, and every name stays where a lookup finds it, also
// across removals between the growths.
TEST_F(TablesTest, TablesGrowWithTheirNames) {
    constexpr int count = 100000;
    std::vector<SharedString> keys;
    for (int i = 0; i < count; i++) {
        keys.push_back(InternString(("name" + std::to_string(i)).c_str()));
        ASSERT_TRUE(TableInsert(nullptr, &table, keys[i], reinterpret_cast<ValueCell *>(uintptr_t(i + 1) * 16), nullptr, i, 0));
        // Indexes 0, 3, 6 up to 99999 are removed at once, 33334 in all, which leaves 66666
        // entries.
        if (i % 3 == 0) {
            ASSERT_NE(TableRemove(&table, keys[i]), nullptr);
        }
    }
    EXPECT_LE(table.Count, 2 * table.Size);
    for (int i = 0; i < count; i++) {
        // Interning the text again must return the old pointer, so growth of the intern table may
        // not move its strings.
        EXPECT_EQ(InternString(("name" + std::to_string(i)).c_str()), keys[i]);
        ValueCell *value = nullptr;
        // The file is not checked, but without a place for it the lookup would leave line at -1.
        SharedString file;
        int line = -1, column;
        ASSERT_EQ(TableLookup(&table, keys[i], &value, &file, &line, &column), i % 3 != 0) << i;
        if (i % 3 != 0) {
            EXPECT_EQ(value, reinterpret_cast<ValueCell *>(uintptr_t(i + 1) * 16));
            EXPECT_EQ(line, i);
        }
    }
}

}  // namespace
