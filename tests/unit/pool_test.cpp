// The interpreter stack: rounding to the granule, the limit, zero-filling and frame marks.
#include <gtest/gtest.h>
#include "core/pool.h"

namespace {

// Checks stack allocation by comparing Pool.HeapStackTop before and after each call, on a new
// 1024-byte pool per test. Allocations move the top up in whole granules, while StackPop and
// StackPopFrame bring it back down. The last two tests do without the fixture: one passes PoolInit
// sizes it must refuse, the other takes a heap block with no pool set up.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PoolInit(1024)); }
    void TearDown() override { PoolCleanup(); }
};

TEST_F(PoolTest, AllocationsRoundUpToTheGranule) {
    unsigned char *start = Pool.HeapStackTop;
    EXPECT_EQ(StackAlloc(0), start);
    EXPECT_EQ(Pool.HeapStackTop, start);
    EXPECT_EQ(StackAlloc(1), start);
    EXPECT_EQ(Pool.HeapStackTop, start + STACK_GRANULE);
    // One byte over a granule takes two granules, which with the one already used puts the top at
    // start + 3 granules.
    EXPECT_EQ(StackAlloc(STACK_GRANULE + 1), start + STACK_GRANULE);
    EXPECT_EQ(Pool.HeapStackTop, start + 3 * STACK_GRANULE);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(Pool.HeapStackTop) % STACK_GRANULE, 0u);
}

TEST_F(PoolTest, AllocationUpToTheLimitSucceedsAndOneByteMoreFails) {
    int room = static_cast<int>(Pool.PoolLimit - Pool.HeapStackTop);
    unsigned char *start = Pool.HeapStackTop;
    // A refused allocation must leave the top where it was, or the exact fit tried next would
    // fail.
    EXPECT_EQ(StackAlloc(room + 1), nullptr);
    EXPECT_EQ(Pool.HeapStackTop, start);
    EXPECT_EQ(StackAlloc(room), start);
    EXPECT_EQ(Pool.HeapStackTop, Pool.PoolLimit);
    EXPECT_EQ(StackAlloc(1), nullptr);
    EXPECT_EQ(StackAlloc(-1), nullptr);
    StackPushFrame();  // the mark takes the word above the limit
    // With the mark pushed the top is past the limit, so even a request for zero bytes, which
    // succeeds on a stack with room, is refused.
    EXPECT_EQ(StackAlloc(0), nullptr);
    EXPECT_EQ(StackAlloc(8), nullptr);
    EXPECT_TRUE(StackPopFrame());
    EXPECT_EQ(Pool.HeapStackTop, Pool.PoolLimit);
}

TEST_F(PoolTest, FreshSpaceReadsAsZeroAfterReuse) {
    auto *first = static_cast<unsigned char *>(StackAlloc(16));
    // Dirtying the bytes first proves that the zeros read later come from clearing and not from
    // memory that was untouched.
    std::fill(first, first + 16, 0xAB);
    ASSERT_TRUE(StackPop(first, 16));
    auto *second = static_cast<unsigned char *>(StackAlloc(16));
    ASSERT_EQ(second, first);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(second[i], 0) << i;
}

TEST_F(PoolTest, PopOfMoreThanIsInUseFailsAndChangesNothing) {
    StackAlloc(8);
    unsigned char *top = Pool.HeapStackTop;
    // 4096 exceeds the whole pool. The address is null here, so the size alone decides the
    // outcome.
    EXPECT_FALSE(StackPop(nullptr, 4096));
    EXPECT_EQ(Pool.HeapStackTop, top);
    EXPECT_TRUE(StackPop(nullptr, 8));
}

TEST_F(PoolTest, FrameMarksUnwindNewestFirst) {
    unsigned char *beforeOuter = Pool.HeapStackTop;
    EXPECT_FALSE(StackPopFrame());  // nothing pushed yet
    StackPushFrame();
    StackAlloc(24);
    // Taken before the mark is pushed, so the comparison also shows that popping a frame gives
    // back the space of the mark itself.
    unsigned char *beforeInner = Pool.HeapStackTop;
    StackPushFrame();
    StackAlloc(40);
    EXPECT_TRUE(StackPopFrame());
    EXPECT_EQ(Pool.HeapStackTop, beforeInner);
    EXPECT_TRUE(StackPopFrame());
    EXPECT_EQ(Pool.HeapStackTop, beforeOuter);
}

TEST(PoolSetup, RejectsABlockTooSmallForAFrameMark) {
    EXPECT_FALSE(PoolInit(STACK_GRANULE));
    EXPECT_FALSE(PoolInit(-5));
}

TEST(HeapTest, BlocksAreZeroFilled) {
    auto *block = static_cast<unsigned char *>(HeapAlloc(64));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 64; i++)
        EXPECT_EQ(block[i], 0);
    HeapFree(block);
}

}  // namespace
