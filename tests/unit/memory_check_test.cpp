// The memory-validity check: which stack bytes are data, registered blocks and their edges,
// read-only strings, and how far owned memory reaches from an address.
#include <gtest/gtest.h>
#include <cstdio>
#include "core/memory_check.h"
#include "core/pool.h"
#include "core/report.h"
#include "driver/platform.h"
#include "types/variables.h"

namespace {

// These tests put address ranges to CheckAccess and OwnedBytesFrom and look at what each accepts.
// The fixture opens a 4096-byte pool before each test, and Valid turns the ExitPoint thrown by a
// refused check into false. Tests first create ownership, through stack cells, RegisterStorage or
// RegisterHostString, and then probe the inside, the edges and the bytes beyond. That ownership is
// state shared with the pool, so PoolCleanup ends it between tests.
class MemoryCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Text written to ConsoleStream goes to a temporary file, so refusals that a test expects
        // do not clutter its output.
        ConsoleStream = std::tmpfile();
        ASSERT_TRUE(PoolInit(4096));
    }
    void TearDown() override {
        PoolCleanup();
        std::fclose(ConsoleStream);
        ConsoleStream = stdout;
    }
    static bool Valid(const void *address, int size) {
        try {
            CheckAccess(nullptr, address, size);
            return true;
        } catch (const ExitPoint &) {
            return false;
        }
    }
};

TEST_F(MemoryCheckTest, StackDataIsOwnedAndHeadersAndFreeSpaceAreNot) {
    ValueCell *cell = ValueAllocData(nullptr, 12, true, nullptr, false);
    auto *header = reinterpret_cast<unsigned char *>(cell);
    EXPECT_TRUE(Valid(cell->Data, 12));
    EXPECT_TRUE(Valid(cell->Data + 11, 1));
    EXPECT_FALSE(Valid(header, 1));
    EXPECT_FALSE(Valid(cell->Data - 1, 2));  // straddles the header
    EXPECT_FALSE(Valid(Pool.HeapStackTop, 1));
    EXPECT_FALSE(Valid(cell->Data + 8, 16));  // runs past the stack top
    // The data ends inside its last granule: the rest of that granule is not the program's.
    EXPECT_FALSE(Valid(cell->Data + 12, 1));
    // Bytes 9 to 12 are asked for, but the 12-byte object ends at byte 11.
    EXPECT_FALSE(Valid(cell->Data + 9, 4));
    EXPECT_FALSE(Valid(cell->Data, 13));
    // Released space that a header takes again is no longer data.
    ASSERT_TRUE(StackPop(cell, VALUE_CELL_SIZE + 12));
    // The pop moved the stack top back to the header, so this block covers the old data bytes.
    // StackAlloc alone does not mark them as data.
    StackAlloc(VALUE_CELL_SIZE + 16);
    EXPECT_FALSE(Valid(header + VALUE_CELL_SIZE, 4));
}

TEST_F(MemoryCheckTest, MovedStackBlocksTakeTheirShadowAlong) {
    auto *base = static_cast<unsigned char *>(StackAlloc(4 * STACK_GRANULE));
    StackDataOwned(base + 2 * STACK_GRANULE, STACK_GRANULE);
    // Destination comes first, then source. The data mark of the third granule lands on the first,
    // and the unmarked fourth lands on the second.
    StackShadowMoved(base, base + 2 * STACK_GRANULE, 2 * STACK_GRANULE);
    EXPECT_TRUE(Valid(base, STACK_GRANULE));
    EXPECT_FALSE(Valid(base + STACK_GRANULE, 1));
}

TEST_F(MemoryCheckTest, RegisteredBlocksHoldWholeRangesOnly) {
    static char area[32], other[8];
    // Starting 8 bytes into the area makes area + 7 the byte just before the block.
    char *block = area + 8;
    RegisterStorage(block, 16, false);
    EXPECT_TRUE(Valid(block, 16));
    EXPECT_TRUE(Valid(block + 15, 1));
    EXPECT_FALSE(Valid(block + 12, 8));
    EXPECT_FALSE(Valid(area + 7, 1));
    EXPECT_FALSE(Valid(other, 1));
    EXPECT_EQ(CheckAccess(nullptr, block, 4), AccessReadWrite);
    ForgetStorage(block);
    EXPECT_FALSE(Valid(block, 1));
}

TEST_F(MemoryCheckTest, HostStringsAreReadOnlyUnlessInsideOwnedMemory) {
    static const char text[] = "host text";
    static char buffer[32] = "in a buffer";
    RegisterHostString(text);
    EXPECT_EQ(CheckAccess(nullptr, text, sizeof text), AccessReadOnly);
    EXPECT_TRUE(IsReadOnlyStorage(text + 3));
    EXPECT_FALSE(Valid(text, sizeof text + 1));
    RegisterStorage(buffer, sizeof buffer, false);
    // A string inside a block that is already registered must not make its bytes read-only.
    RegisterHostString(buffer + 3);
    EXPECT_EQ(CheckAccess(nullptr, buffer, sizeof buffer), AccessReadWrite);
    EXPECT_FALSE(IsReadOnlyStorage(buffer + 3));
}

TEST_F(MemoryCheckTest, OwnedBytesRunToTheEndOfTheObject) {
    ValueCell *cell = ValueAllocData(nullptr, 12, true, nullptr, false);
    ValueAllocData(nullptr, 8, true, nullptr, false);  // its header ends the first cell's run
    // Twelve bytes less the 3 skipped leave 9.
    EXPECT_EQ(OwnedBytesFrom(cell->Data + 3, true), 9u);
    EXPECT_EQ(OwnedBytesFrom(cell->Data + 11, true), 1u);
    EXPECT_EQ(OwnedBytesFrom(cell->Data + 12, true), 0u);
    static char block[10];
    static const char text[] = "abc";
    RegisterStorage(block, sizeof block, false);
    RegisterHostString(text);
    EXPECT_EQ(OwnedBytesFrom(block + 4, true), 6u);
    // The three letters and the closing NUL make 4. With true the same string gives 0, because
    // that argument asks for writable bytes.
    EXPECT_EQ(OwnedBytesFrom(text, false), 4u);
    EXPECT_EQ(OwnedBytesFrom(text, true), 0u);
    EXPECT_EQ(OwnedBytesFrom(nullptr, false), 0u);
}

TEST_F(MemoryCheckTest, PoolCleanUpForgetsEveryBlock) {
    static char block[4];
    RegisterStorage(block, sizeof block, false);
    PoolCleanup();
    ASSERT_TRUE(PoolInit(4096));
    EXPECT_FALSE(Valid(block, 1));
}

}  // namespace
