// Shared strings (interning identity, the hash, texts holding NUL) and keyed tables.
#include <gtest/gtest.h>
#include <cstring>
#include "core/pool.h"
#include "core/shared_strings.h"
#include "core/symbol_table.h"
#include "driver/platform.h"

namespace {

// Tests interned strings and the keyed table that uses them as keys. SetUp needs the pool and the
// intern table before any string is made, and it lays an 11-bucket table over the fixture's own
// array. Tests insert made-up cell addresses and compare what lookups return. TearDown walks the
// bucket chains and frees the entries still in them, then releases the intern table and the pool.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PoolInit(4096));
        InternTableInit();
        TableSetup(&table, buckets, 11, true);
    }
    void TearDown() override {
        for (auto *&bucket : buckets)
            for (SymbolEntry *entry = bucket; entry != nullptr;) {
                // The link has to be read before the entry that holds it is freed.
                SymbolEntry *next = entry->Next;
                HeapFree(entry);
                entry = next;
            }
        InternTableFree();
        PoolCleanup();
    }
    SymbolEntry *buckets[11];
    SymbolTable table;
    // These addresses point at no real cell; they are only compared and must not be followed.
    ValueCell *const first = reinterpret_cast<ValueCell *>(0x1000);
    ValueCell *const second = reinterpret_cast<ValueCell *>(0x2000);
};

TEST_F(TablesTest, HashValues) {
    EXPECT_EQ(StringHash("", 0), 0u);
    // The length is mixed with each shifted character: 97 shifted by 8 is 24832, and the length 1
    // makes it 24833.
    EXPECT_EQ(StringHash("a", 1), 1u ^ (97u << 8));
    EXPECT_EQ(StringHash("a", 1), 24833u);
    // The shift wraps after 25: the fourth character is shifted by 3, a high-bit byte sign-extends.
    EXPECT_EQ(StringHash("\x01\x01\x01\x01", 4), 4u ^ (1u << 8) ^ (1u << 15) ^ (1u << 22) ^ (1u << 3));
    // As a signed char this byte is -1, so it widens to 0xFFFFFFFF; shifted by 8 and mixed with
    // the length 1 it gives 0xFFFFFF01.
    EXPECT_EQ(StringHash("\xff", 1), 1u ^ (0xFFFFFFFFu << 8));
}

TEST_F(TablesTest, InterningGivesOnePointerPerText) {
    SharedString ab = InternString("ab");
    EXPECT_EQ(InternString("ab"), ab);
    EXPECT_NE(InternString("abc"), ab);
    // The length argument ends the text, so the first three characters of a longer string intern
    // to the same pointer as "abc".
    EXPECT_EQ(InternText("abcdef", 3), InternString("abc"));
    EXPECT_EQ(InternString(""), EmptyString);
    EXPECT_STREQ(ab, "ab");
    EXPECT_EQ(SharedStringLength(ab), 2);
}

TEST_F(TablesTest, TextsWithNulCompareByTheirWholeLength) {
    // Comparison by C string rules would stop at the NUL and take all three texts for "a".
    SharedString withNul = InternText("a\0b", 3);
    SharedString otherTail = InternText("a\0c", 3);
    SharedString shorter = InternString("a");
    EXPECT_NE(withNul, otherTail);
    EXPECT_NE(withNul, shorter);
    EXPECT_EQ(InternText("a\0b", 3), withNul);
    EXPECT_EQ(SharedStringLength(withNul), 3);
    // Four bytes are compared to include the NUL that closes the three-character text.
    EXPECT_EQ(std::memcmp(withNul, "a\0b", 4), 0);
}

TEST_F(TablesTest, InsertLookupAndRemove) {
    SharedString key = InternString("x");
    SharedString file = InternString("t.c");
    EXPECT_TRUE(TableInsert(&table, key, first, file, 3, 7));
    // A key already present is refused, and the lookup below shows that its value and place stay
    // as first inserted.
    EXPECT_FALSE(TableInsert(&table, key, second, nullptr, 9, 9));

    ValueCell *value = nullptr;
    SharedString foundFile = nullptr;
    int line = 0, column = 0;
    ASSERT_TRUE(TableLookup(&table, key, &value, &foundFile, &line, &column));
    EXPECT_EQ(value, first);  // the first definition and its place are kept
    EXPECT_EQ(foundFile, file);
    EXPECT_EQ(line, 3);
    EXPECT_EQ(column, 7);

    // Values no definition here uses, so that any write to them would show.
    line = column = -1;
    ASSERT_TRUE(TableLookup(&table, key, &value, nullptr, &line, &column));
    EXPECT_EQ(line, -1);  // a null out-file leaves the place untouched
    EXPECT_EQ(column, -1);

    EXPECT_EQ(TableRemove(&table, InternString("absent")), nullptr);
    EXPECT_EQ(TableRemove(&table, key), first);
    EXPECT_FALSE(TableLookup(&table, key, &value, nullptr, nullptr, nullptr));
    EXPECT_TRUE(TableInsert(&table, key, second, nullptr, 0, 0));
}

TEST_F(TablesTest, KeysSharingABucketStayApart) {
    // More keys than buckets force chains.
    SharedString keys[30];
    // Thirty keys in 11 buckets put at least three into one of them. Each value is (i + 1) * 16,
    // distinct and not null, so a mix-up between keys shows.
    for (int i = 0; i < 30; i++) {
        std::string name = "k" + std::to_string(i);
        keys[i] = InternString(name.c_str());
        ASSERT_TRUE(TableInsert(&table, keys[i], reinterpret_cast<ValueCell *>(uintptr_t(i + 1) * 16), nullptr, 0, 0));
    }
    // Taking one key out must leave the rest of its chain linked; the loop below looks up all
    // thirty and expects only number 12 to be gone.
    ASSERT_EQ(TableRemove(&table, keys[12]), reinterpret_cast<ValueCell *>(uintptr_t(13) * 16));
    for (int i = 0; i < 30; i++) {
        ValueCell *value = nullptr;
        EXPECT_EQ(TableLookup(&table, keys[i], &value, nullptr, nullptr, nullptr), i != 12) << i;
        if (i != 12) {
            EXPECT_EQ(value, reinterpret_cast<ValueCell *>(uintptr_t(i + 1) * 16));
        }
    }
}

}  // namespace
