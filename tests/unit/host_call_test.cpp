// Forwarding a plain library row: host integer parameters widen by their own signedness, host
// results narrow to the program's 32-bit int, pointers pass whole both ways, and a void host
// function leaves the result cell alone.
#include <gtest/gtest.h>
#include <cstdint>
#include <sys/types.h>
#include "library/host_call.h"

namespace {

// A value cell over its own 8 bytes of data.
struct TestCell {
    alignas(8) unsigned char Bytes[8] = {};
    ValueCell Cell{nullptr, Bytes, nullptr, 0, 0, 0};
};

size_t SeenSize;
off_t SeenOffset;

long RecordWidened(size_t size, off_t offset) {
    SeenSize = size;
    SeenOffset = offset;
    return 0x100000005L;
}

char *Advance(char *text, int count) { return text + count; }

int VoidCalls;
void CountCall() { ++VoidCalls; }

TEST(HostCallTest, UnsignedParametersZeroExtendAndSignedOnesSignExtend) {
    TestCell size, offset, result;
    StoreInt(size.Bytes, -1);
    StoreInt(offset.Bytes, -3);
    ValueCell *args[] = {&size.Cell, &offset.Cell};
    ForwardToHost<RecordWidened>(nullptr, &result.Cell, args, 2);
    EXPECT_EQ(SeenSize, 0xFFFFFFFFu);
    EXPECT_EQ(SeenOffset, -3);
    EXPECT_EQ(LoadInt(result.Bytes), 5);  // the host's long, modulo 2^32
}

TEST(HostCallTest, PointersPassAndReturnWhole) {
    char text[] = "abcdef";
    TestCell pointer, count, result;
    StorePointer(pointer.Bytes, text);
    StoreInt(count.Bytes, 4);
    ValueCell *args[] = {&pointer.Cell, &count.Cell};
    ForwardToHost<Advance>(nullptr, &result.Cell, args, 2);
    EXPECT_EQ(LoadPointer(result.Bytes), reinterpret_cast<unsigned char *>(text + 4));
}

TEST(HostCallTest, VoidFunctionStoresNothing) {
    TestCell result;
    StoreInt(result.Bytes, 77);
    ForwardToHost<CountCall>(nullptr, &result.Cell, nullptr, 0);
    EXPECT_EQ(VoidCalls, 1);
    EXPECT_EQ(LoadInt(result.Bytes), 77);
}

double Half(double value) { return value / 2; }

TEST(HostCallTest, DoublesPassAndReturnAsDoubles) {
    TestCell value, result;
    StoreValue(value.Bytes, 5.0);
    ValueCell *args[] = {&value.Cell};
    ForwardToHost<Half>(nullptr, &result.Cell, args, 1);
    EXPECT_EQ(LoadValue<double>(result.Bytes), 2.5);
}

}  // namespace
