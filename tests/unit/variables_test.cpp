// Value cells and the two-level scope: where definitions go, declarations executed again,
// static storage names and their aliases, frames and parameters, and value
// copies of any size, including copies out of stack space that was just released.
#include <string>
#include <vector>
#include "core/data_access.h"
#include "types_test_support.h"

namespace {

// Checks how variables are defined, looked up and released, mostly through the cells and error
// texts the calls give back. Tests outside a function define straight into the global scope, while
// those about locals push a frame first and pop it afterwards. Definition places are made-up
// cursors, since only file, line and column matter to the checks. Several tests note
// Pool.HeapStackTop at the start and compare it at the end, so a cell or frame left behind shows
// up as a moved top. Cells must be popped in the reverse order of their allocation.
class VariablesTest : public TypesFixture {
protected:
    ValueCell *Lookup(const char *name) {
        ValueCell *cell;
        VarLookup(nullptr, InternString(name), &cell);
        return cell;
    }
    // Returns what VarDefineOnce returns: for a static that is the storage cell, not the alias
    // that Lookup finds under the plain name.
    ValueCell *Once(ParserCursor *place, const char *name, bool isStatic, bool *firstVisit) {
        return VarDefineOnce(place, InternString(name), &IntType, isStatic, firstVisit);
    }
    static TypeDesc *IntArray(int count) {
        return GetDerivedType(nullptr, &IntType, KindArray, count, EmptyString, true);
    }
    // The values 1, 8, 15, ... are all different and never zero, so cleared memory or a copy
    // shifted by whole elements fails Holds.
    static void Fill(ValueCell *cell, int count) {
        for (int i = 0; i < count; i++)
            StoreInt(cell->Data + 4 * i, i * 7 + 1);
    }
    static bool Holds(ValueCell *cell, int count) {
        for (int i = 0; i < count; i++)
            if (LoadInt(cell->Data + 4 * i) != i * 7 + 1)
                return false;
        return true;
    }
};

TEST_F(VariablesTest, GlobalsLocalsAndShadowing) {
    ParserCursor place = PlaceCursor("t.c", 3, 4);
    // No frame is open yet, so the definition goes to the global table and its data to the heap.
    ValueCell *global = VarDefine(&place, InternString("x"), nullptr, &IntType, true);
    EXPECT_TRUE(global->DataOnHeap);
    EXPECT_TRUE(global->IsAssignable);
    EXPECT_EQ(MessageOf([&] { VarDefine(&place, InternString("x"), nullptr, &IntType, true); }),
              "t.c:3: 'x' is already defined");
    // Lookup passes no cursor, so this report has no "file:line" in front, unlike the one above.
    EXPECT_EQ(MessageOf([&] { Lookup("nope"); }), "'nope' is undefined");

    FramePush(&place, InternString("f"));
    // The open frame takes the definition, so the same name is no duplicate here. Another type and
    // no write permission set it apart from the global.
    ValueCell *local = VarDefine(&place, InternString("x"), nullptr, &CharType, false);
    EXPECT_TRUE(local->DataOnStack);
    EXPECT_FALSE(local->IsAssignable);
    EXPECT_EQ(Lookup("x"), local);
    VarDefine(&place, InternString("y"), nullptr, &IntType, true);
    // A called function sees the globals but not its caller's locals.
    FramePush(&place, InternString("g"));
    EXPECT_FALSE(VarIsDefined(InternString("y")));
    // With g on top the search goes from g's frame straight to the globals, skipping the char x of
    // f.
    EXPECT_EQ(Lookup("x"), global);
    FramePop(&place);
    EXPECT_TRUE(VarIsDefined(InternString("y")));
    FramePop(&place);
    EXPECT_EQ(Lookup("x"), global);
    EXPECT_FALSE(VarIsDefined(InternString("y")));
}

// The initial value sits in a host buffer that is overwritten after the definition; 1234 can only
// survive if the bytes were copied into the new cell.
TEST_F(VariablesTest, InitialValueIsCopied) {
    unsigned char data[4];
    StoreInt(data, 1234);
    ValueCell temporary{&IntType, data, nullptr, 0, 0, 1};
    ValueCell *cell = VarDefine(nullptr, InternString("v"), &temporary, &IntType, false);
    StoreInt(data, 0);
    EXPECT_EQ(LoadInt(cell->Data), 1234);
    EXPECT_EQ(cell->Type, &IntType);
    // Write permission follows the last argument of VarDefine, not the flags of the initial value.
    EXPECT_FALSE(cell->IsAssignable);
    EXPECT_EQ(cell->LValueOwner, nullptr);
}

// A declaration is recognised by name, file, line and column together. Meeting it again in the
// same frame, as a loop body does, must give the same cell back instead of a duplicate error.
TEST_F(VariablesTest, DeclarationExecutedAgain) {
    ParserCursor call = PlaceCursor("t.c", 1, 0);
    FramePush(&call, InternString("f"));
    ParserCursor place = PlaceCursor("t.c", 5, 8);
    bool firstVisit = false;
    ValueCell *cell = Once(&place, "i", false, &firstVisit);
    EXPECT_TRUE(firstVisit);
    EXPECT_EQ(Once(&place, "i", false, &firstVisit), cell);
    EXPECT_FALSE(firstVisit);
    // Another line, another column, another file: another declaration of the same name.
    struct Case {
        ParserCursor place;
        const char *message;
    } others[] = {
        {PlaceCursor("t.c", 6, 8), "t.c:6: 'i' is already defined"},
        {PlaceCursor("t.c", 5, 9), "t.c:5: 'i' is already defined"},
        {PlaceCursor("u.c", 5, 8), "u.c:5: 'i' is already defined"},
    };
    // Each case differs from t.c:5:8 in one part only. The report names the place of the refused
    // declaration, not that of the first one.
    for (auto &other : others)
        EXPECT_EQ(MessageOf([&] { Once(&other.place, "i", false, &firstVisit); }), other.message);
    // Without a line there is no place to recognise.
    ParserCursor noLine = PlaceCursor("t.c", 0, 0);
    Once(&noLine, "j", false, &firstVisit);
    EXPECT_EQ(MessageOf([&] { Once(&noLine, "j", false, &firstVisit); }), "t.c:0: 'j' is already defined");
}

// A static is two cells over one piece of data: the storage, kept in the global table under a
// path-like name, and an alias under the plain name in the scope that declares it.
TEST_F(VariablesTest, StaticStorageAndAliases) {
    ParserCursor call = PlaceCursor("t.c", 1, 0);
    ParserCursor place = PlaceCursor("t.c", 2, 12);
    // Taken before the frame is pushed, so the comparison after FramePop proves that the alias
    // went with the frame.
    unsigned char *stackTop = Pool.HeapStackTop;
    FramePush(&call, InternString("f"));
    bool firstVisit = false;
    ValueCell *storage = Once(&place, "n", true, &firstVisit);
    EXPECT_TRUE(firstVisit);
    EXPECT_TRUE(storage->DataOnHeap);
    ValueCell *stored;
    ASSERT_TRUE(TableLookup(&GlobalSymbols, InternString("/t.c/f/n"), &stored, nullptr, nullptr, nullptr));
    EXPECT_EQ(stored, storage);
    ValueCell *alias = Lookup("n");
    EXPECT_NE(alias, storage);
    EXPECT_EQ(alias->Data, storage->Data);
    EXPECT_TRUE(alias->IsAssignable);
    EXPECT_FALSE(alias->DataOnHeap);  // released with the frame
    // A marker value: it must still be there when a later call of f reaches the declaration.
    StoreInt(storage->Data, 42);
    // A loop body executes the declaration again: same alias, no second initialisation.
    EXPECT_EQ(Once(&place, "n", true, &firstVisit), storage);
    EXPECT_FALSE(firstVisit);
    EXPECT_EQ(Lookup("n"), alias);
    FramePop(&call);
    EXPECT_EQ(Pool.HeapStackTop, stackTop);

    FramePush(&call, InternString("f"));
    EXPECT_EQ(Once(&place, "n", true, &firstVisit), storage);
    EXPECT_FALSE(firstVisit);
    // This alias belongs to a new frame, but it reads 42 because it points at the surviving
    // storage.
    EXPECT_EQ(LoadInt(Lookup("n")->Data), 42);
    FramePop(&call);
    // Another function's static of the same name has storage of its own.
    FramePush(&call, InternString("g"));
    // The function name is part of the storage name, so g does not find the entry made for f and
    // gets a first visit of its own.
    EXPECT_NE(Once(&place, "n", true, &firstVisit), storage);
    EXPECT_TRUE(firstVisit);
    FramePop(&call);

    // Without a frame the storage name has no function part: "/t.c/y" instead of "/t.c/f/y".
    ValueCell *fileStatic = Once(&place, "y", true, &firstVisit);
    ASSERT_TRUE(TableLookup(&GlobalSymbols, InternString("/t.c/y"), &stored, nullptr, nullptr, nullptr));
    EXPECT_EQ(stored, fileStatic);
    // At file level the alias is a global too, so unlike an alias in a frame it is on the heap.
    EXPECT_TRUE(Lookup("y")->DataOnHeap);
    EXPECT_EQ(Once(&place, "y", true, &firstVisit), fileStatic);
    // A file-level static of the same name in another file meets the first one's alias.
    ParserCursor otherFile = PlaceCursor("u.c", 2, 12);
    EXPECT_EQ(MessageOf([&] { Once(&otherFile, "y", true, &firstVisit); }), "u.c:2: 'y' is already defined");
}

TEST_F(VariablesTest, StorageNamesAreWholeAtAnyLength) {
    std::string file250(250, 'a'), file300(300, 'b'), other300 = std::string(299, 'b') + "c";
    struct Case {
        std::string file;
        std::string expected;
    } cases[] = {
        {file250, "/" + file250 + "/f/xyz"},
        {file300, "/" + file300 + "/f/xyz"},
        {other300, "/" + other300 + "/f/xyz"},  // agrees with the one before in 300 characters
    };
    std::vector<ValueCell *> storages;
    for (const auto &c : cases) {
        ParserCursor call = PlaceCursor("t.c", 1, 0);
        FramePush(&call, InternString("f"));
        ParserCursor place = PlaceCursor(c.file.c_str(), 2, 3);
        bool firstVisit = false;
        ValueCell *storage = Once(&place, "xyz", true, &firstVisit);
        EXPECT_TRUE(firstVisit) << c.file.size();
        ValueCell *stored = nullptr;
        EXPECT_TRUE(TableLookup(&GlobalSymbols, InternString(c.expected.c_str()), &stored, nullptr, nullptr, nullptr));
        EXPECT_EQ(stored, storage);
        storages.push_back(storage);
        FramePop(&call);
    }
    EXPECT_NE(storages[1], storages[2]);
}

TEST_F(VariablesTest, FramesLinkAndReleaseTheStack) {
    ParserCursor cursor = PlaceCursor("t.c", 7, 3);
    unsigned char *stackTop = Pool.HeapStackTop;
    FramePush(&cursor, InternString("f"));
    CallFrame *frame = TopFrame;
    EXPECT_EQ(frame->FunctionName, InternString("f"));
    EXPECT_EQ(frame->Previous, nullptr);
    EXPECT_EQ(frame->ResultSlot, nullptr);
    FramePush(&cursor, InternString("g"));
    EXPECT_EQ(TopFrame->Previous, frame);
    FramePop(&cursor);
    EXPECT_EQ(TopFrame, frame);
    // This cell is deliberately never popped: FramePop has to drop everything put on the stack
    // since the matching push.
    ValueAllocType(&cursor, &IntType, true, nullptr, false);
    VarDefine(&cursor, InternString("local"), nullptr, &IntType, true);
    FramePop(&cursor);
    EXPECT_EQ(TopFrame, nullptr);
    EXPECT_EQ(Pool.HeapStackTop, stackTop);
    EXPECT_EQ(MessageOf([&] { FramePop(&cursor); }), "t.c:7: stack is empty - can't go back");
}

// A parameter is its slot, made writable; its place is the body's, which no declaration in the
// body has.
TEST_F(VariablesTest, ParametersAreTheirSlots) {
    ParserCursor body = PlaceCursor("t.c", 4, 9);
    FramePush(&body, InternString("f"));
    ValueCell *slot = ValueAllocType(&body, &IntType, false, nullptr, false);
    FrameBindParameter(TopFrame, ParameterEntryOf(&body, InternString("a"), 0), slot);
    EXPECT_EQ(Lookup("a"), slot);
    EXPECT_TRUE(slot->IsAssignable);
    ParserCursor declaration = PlaceCursor("t.c", 5, 9);
    bool firstVisit;
    EXPECT_EQ(MessageOf([&] { Once(&declaration, "a", false, &firstVisit); }), "t.c:5: 'a' is already defined");
    FramePop(&body);
}

// A frame takes its first parameter's entry in its own block only where both fit: where only
// the frame does, the entry is taken on its own and reports the lack as it always has, without
// a place; where the frame does not fit, the frame reports at its cursor.
TEST_F(VariablesTest, FrameTakesItsFirstEntryWhereBothFit) {
    ParserCursor body = PlaceCursor("t.c", 4, 9);
    ValueCell *slot = ValueAllocType(&body, &IntType, false, nullptr, false);
    constexpr int frameBytes = STACK_GRANULE + sizeof(CallFrame);
    constexpr int bothBytes = frameBytes + sizeof(SymbolEntry);
    const struct {
        int Room;
        bool Together;
        const char *Report;
    } cases[] = {
        {bothBytes + STACK_GRANULE, true, ""},
        {bothBytes, true, ""},
        {bothBytes - STACK_GRANULE, false, "t.c:4: out of memory"},  // at the body, as the call copied it in
        {frameBytes, false, "t.c:4: out of memory"},
        {frameBytes - STACK_GRANULE, false, "t.c:4: out of memory"},
    };
    unsigned char *start = Pool.HeapStackTop;
    unsigned char *mark = Pool.FrameMark;
    for (const auto &c : cases) {
        ASSERT_NE(StackAllocUncleared(static_cast<int>(Pool.PoolLimit - start) - c.Room), nullptr);
        SymbolEntry *entry = nullptr;
        EXPECT_EQ(MessageOf([&] {
                      FramePush(&body, InternString("f"), &entry);
                      CursorCopy(&TopFrame->Body, &body);
                      FrameBindParameter(TopFrame, ParameterEntryOf(&body, InternString("a"), 0), slot, entry);
                  }),
                  c.Report)
            << c.Room;
        EXPECT_EQ(entry != nullptr, c.Together) << c.Room;
        if (entry != nullptr) {
            EXPECT_EQ(reinterpret_cast<unsigned char *>(entry), reinterpret_cast<unsigned char *>(TopFrame + 1));
            EXPECT_EQ(Pool.HeapStackTop, reinterpret_cast<unsigned char *>(entry + 1));
            EXPECT_EQ(Lookup("a"), slot);
        }
        while (TopFrame != nullptr)
            FramePop(&body);
        Pool.HeapStackTop = start;
        Pool.FrameMark = mark;
    }
}

TEST_F(VariablesTest, CellShapesAndPops) {
    unsigned char *start = Pool.HeapStackTop;
    ValueCell *charCell = ValueAllocType(nullptr, &CharType, true, nullptr, false);
    // A char still gets four data bytes, which is why LoadInt may be used on it below.
    EXPECT_EQ(Pool.HeapStackTop - start, RoundToGranule(VALUE_CELL_SIZE + 4));
    EXPECT_EQ(charCell->Data, reinterpret_cast<unsigned char *>(charCell) + VALUE_CELL_SIZE);
    EXPECT_EQ(LoadInt(charCell->Data), 0);
    // A shared cell has no data of its own, so popping it releases the cell alone and charCell
    // stays usable.
    ValueCell *shared = ValueAllocSharedFrom(nullptr, charCell);
    EXPECT_EQ(shared->LValueOwner, charCell);
    EXPECT_EQ(shared->Data, charCell->Data);
    EXPECT_FALSE(shared->DataOnStack || shared->DataOnHeap);
    ValuePop(nullptr, shared);
    ValuePop(nullptr, charCell);
    EXPECT_EQ(Pool.HeapStackTop, start);
    // An array declared without a count has empty storage.
    ValueCell *empty = ValueAllocType(nullptr, IntArray(0), true, nullptr, false);
    EXPECT_EQ(Pool.HeapStackTop - start, VALUE_CELL_SIZE);
    ValuePop(nullptr, empty);
    ValueCell *onHeap = ValueAllocType(nullptr, &IntType, false, nullptr, true);
    ValuePop(nullptr, onHeap);  // heap cells are never popped
    EXPECT_EQ(Pool.HeapStackTop, start);
    // Since the pop left it alone, the heap cell has to be released explicitly.
    ValueFree(onHeap);

    ValueCell value{&CharType, nullptr, nullptr, 0, 0, 0};
    // With all its flags at 0 the source is not recorded as owner, in contrast to charCell above.
    EXPECT_EQ(ValueAllocSharedFrom(nullptr, &value)->LValueOwner, nullptr);
}

// The bytes after 'A' are there to be left out: copying all four would make LoadInt return
// something other than 65.
TEST_F(VariablesTest, CopiesTakeTheExactSize) {
    unsigned char bytes[4] = {'A', 'B', 'C', 'D'};
    ValueCell source{&CharType, bytes, nullptr, 0, 0, 1};
    ValueCell *copy = ValueAllocCopy(nullptr, &source, false);
    EXPECT_EQ(LoadInt(copy->Data), 'A');  // one data byte; the rest reads as zero
    EXPECT_TRUE(copy->IsAssignable);
    EXPECT_TRUE(copy->DataOnStack);
    ValuePop(nullptr, copy);
}

TEST_F(VariablesTest, LargeCopiesOfAnySize) {
    const int count = 300;  // 1200 bytes, far above the old copy limit
    TypeDesc *type = IntArray(count);
    unsigned char *start = Pool.HeapStackTop;
    // The source was popped a moment ago and the copy lands on the same place.
    ValueCell *source = ValueAllocType(nullptr, type, true, nullptr, false);
    Fill(source, count);
    ValuePop(nullptr, source);
    ValueCell *copy = ValueAllocCopy(nullptr, source, false);
    // Equal addresses prove that the new cell really overlaps the source it was copied from.
    EXPECT_EQ(copy, source);
    EXPECT_TRUE(Holds(copy, count));
    ValuePop(nullptr, copy);
    EXPECT_EQ(Pool.HeapStackTop, start);
    // The copy lands lower than the released source, over part of it.
    ValueCell *below = ValueAllocType(nullptr, &IntType, true, nullptr, false);
    source = ValueAllocType(nullptr, type, true, nullptr, false);
    Fill(source, count);
    ValuePop(nullptr, source);
    ValuePop(nullptr, below);
    copy = ValueAllocCopy(nullptr, source, false);
    // The copy starts one int cell lower than the source, so both ranges overlap and the bytes
    // must be moved without overwriting those still to be read.
    EXPECT_EQ(copy, below);
    EXPECT_TRUE(Holds(copy, count));
    ValueCell *heapCopy = ValueAllocCopy(nullptr, copy, true);
    EXPECT_TRUE(heapCopy->DataOnHeap);
    EXPECT_TRUE(Holds(heapCopy, count));
    ValuePop(nullptr, copy);
    ValueFree(heapCopy);

    // 60000 ints are 240000 bytes: the heap can hold them, but the stack set up with 1 << 16
    // cannot take the copy.
    ValueCell *huge = ValueAllocType(nullptr, IntArray(60000), false, nullptr, true);
    EXPECT_EQ(MessageOf([&] { ValueAllocCopy(nullptr, huge, false); }), "out of memory");
    // A refused copy must leave the stack top where it was.
    EXPECT_EQ(Pool.HeapStackTop, start);
    ValueFree(huge);
}

TEST_F(VariablesTest, DefinitionsOverOutsideStorage) {
    int32_t hostVariable = 5;
    VarDefineOver(nullptr, "host", &IntType, &hostVariable, true);
    ValueCell *global = Lookup("host");
    EXPECT_EQ(global->Data, reinterpret_cast<unsigned char *>(&hostVariable));
    // The flag is set although Data points at a local variable of this test, so it does not prove
    // that the data itself came from the heap.
    EXPECT_TRUE(global->DataOnHeap);
    EXPECT_TRUE(global->IsAssignable);
    EXPECT_EQ(MessageOf([&] { VarDefineOver(nullptr, "host", &IntType, &hostVariable, false); }),
              "'host' is already defined");
    ParserCursor call = PlaceCursor("t.c", 1, 0);
    FramePush(&call, InternString("f"));
    // Inside a frame the name is free again, and the same bytes may be seen through another type.
    VarDefineOver(&call, "host", &CharType, &hostVariable, false);
    EXPECT_FALSE(Lookup("host")->DataOnHeap);
    EXPECT_FALSE(Lookup("host")->IsAssignable);
    FramePop(&call);
    EXPECT_EQ(Lookup("host"), global);
}

TEST_F(VariablesTest, PointerTargetsAndLiterals) {
    int32_t target = 0;
    unsigned char data[sizeof(void *)];
    StorePointer(data, &target);
    TypeDesc *intPointer = GetDerivedType(nullptr, &IntType, KindPointer, 0, EmptyString, true);
    ValueCell pointer{intPointer, data, nullptr, 0, 0, 0};
    // The outputs start with values PointerTarget must replace, so one it left unset would be
    // noticed.
    ValueCell *cell = &pointer;
    int offset = -1;
    TypeDesc *type = nullptr;
    bool isLValue = false;
    EXPECT_EQ(PointerTarget(nullptr, &pointer, &cell, &offset, &type, &isLValue), reinterpret_cast<unsigned char *>(&target));
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(type, &IntType);
    EXPECT_TRUE(isLValue);

    SharedString text = InternString("hello");
    // Literals are found by their interned text; before one is added the answer is null.
    EXPECT_EQ(StringLiteralFind(text), nullptr);
    ValueCell *literal = ValueAllocData(nullptr, 0, false, nullptr, true);
    StringLiteralAdd(text, literal);
    EXPECT_EQ(StringLiteralFind(text), literal);
}

}  // namespace
