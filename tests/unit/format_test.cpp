// The formatted I/O engines on argument cells laid out as a call leaves them on the stack: a
// v-variant follows a list only while the handler that made it is at work (the program can
// never hand it one, so this is the only place that path is seen), and the sink keeps a
// bounded buffer's last byte for the terminator. The host memory a test hands the engines is
// registered as the program's own, since the engines check every buffer and text against it.
#include <cstring>
#include "core/data_access.h"
#include "core/memory_check.h"
#include "library/stdio_format.h"
#include "types_test_support.h"

namespace {

class FormatTest : public TypesFixture {
protected:
    // A cell of the type with its data right behind it on the stack, as call arguments are.
    static ValueCell *StackCell(TypeDesc *type) { return ValueAllocType(nullptr, type, false, nullptr, false); }
    static ValueCell *PointerCell(TypeDesc *type, const void *pointer) {
        ValueCell *cell = StackCell(type);
        StorePointer(cell->Data, pointer);
        return cell;
    }
    // Texts and buffers the engines may reach, owned as the program's storage would be.
    static const char *OwnedText(const char *text) {
        RegisterStorage(text, std::strlen(text) + 1, true);
        return text;
    }
    static void *OwnedBuffer(void *buffer, size_t size) {
        RegisterStorage(buffer, size, false);
        return buffer;
    }
    static ValueCell *IntCell(int32_t value) {
        ValueCell *cell = StackCell(&IntType);
        StoreInt(cell->Data, value);
        return cell;
    }
};

TEST_F(FormatTest, ListVariantsFollowOnlyAListInUse) {
    // What printf("%d-%s", 7, "ab") leaves behind: the format's slot and two extra cells.
    ValueCell *formatSlot = PointerCell(CharPointerType, OwnedText("%d-%s"));
    IntCell(7);
    PointerCell(CharPointerType, OwnedText("ab"));
    VarArgList list{&formatSlot, 2};

    char buffer[8] = "#######";
    ValueCell *bufferArgument = PointerCell(CharPointerType, OwnedBuffer(buffer, sizeof buffer));
    ValueCell *sizeArgument = IntCell(sizeof buffer);
    ValueCell *vaList = PointerCell(VoidPointerType, &list);
    ValueCell *args[] = {bufferArgument, sizeArgument, formatSlot, vaList};
    ValueCell *result = IntCell(0);
    ParserCursor place = PlaceCursor("t.c", 1, 1);
    {
        VarArgListInUse inUse(&list);
        PrintListHandler<PrintDestination::BoundedBuffer>(&place, result, args, 4);
        EXPECT_EQ(LoadInt(result->Data), 4);
        EXPECT_STREQ(buffer, "7-ab");
    }
    std::strcpy(buffer, "#######");
    PrintListHandler<PrintDestination::BoundedBuffer>(&place, result, args, 4);
    EXPECT_EQ(LoadInt(result->Data), -1);
    EXPECT_STREQ(buffer, "#######");
}

TEST_F(FormatTest, ScanListVariantStoresThroughTheListsPointers) {
    int32_t first = 0;
    char word[8] = "";
    ValueCell *formatSlot = PointerCell(CharPointerType, OwnedText("%d %s"));
    PointerCell(VoidPointerType, OwnedBuffer(&first, sizeof first));
    PointerCell(CharPointerType, OwnedBuffer(word, sizeof word));
    VarArgList list{&formatSlot, 2};
    ValueCell *source = PointerCell(CharPointerType, OwnedText("41 go"));
    ValueCell *vaList = PointerCell(VoidPointerType, &list);
    ValueCell *args[] = {source, formatSlot, vaList};
    ValueCell *result = IntCell(0);
    ParserCursor place = PlaceCursor("t.c", 1, 1);
    VarArgListInUse inUse(&list);
    ScanListHandler<ScanSource::Text>(&place, result, args, 3);
    EXPECT_EQ(LoadInt(result->Data), 2);
    EXPECT_EQ(first, 41);
    EXPECT_STREQ(word, "go");
}

TEST_F(FormatTest, BoundedSinkKeepsRoomForTheTerminator) {
    char buffer[4] = {'#', '#', '#', '#'};
    OutputSink sink{nullptr, buffer, 3, 0};
    SinkPutText("abc", &sink);
    EXPECT_EQ(sink.Count, 2);
    EXPECT_EQ(sink.SpaceLeft, 1);
    SinkFormatInt(&sink, "%d", 5);
    EXPECT_EQ(sink.Count, 3);  // the conversion counts what it produced, stored or not
    EXPECT_EQ(sink.Position, buffer + 2);
    EXPECT_EQ(std::memcmp(buffer, "ab", 2), 0);
    EXPECT_EQ(buffer[3], '#');
}

}  // namespace
