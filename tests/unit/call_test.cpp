// Calls seen from the inside: the stack layout a native handler of a variadic function walks
// (its extra argument cells follow the last declared slot, each taking its header and its
// stack data rounded to the granule), and deep recursion ending in a report instead of
// overflowing the host stack, whatever the size of the interpreter stack.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "core/data_access.h"
#include "core/host_stack.h"
#include "core/pool.h"
#include "core/report.h"
#include "driver/lifecycle.h"
#include "driver/platform.h"
#include "library/library.h"
#include "parser/parser.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// What the probe handler saw of its extra arguments.
struct SeenCell {
    TypeKind Kind;
    bool DataOnStack;
    int32_t Word;  // the int, char or the first 4 bytes the cell holds
};
std::vector<SeenCell> Seen;
int SeenCount;

unsigned char *NextCell(ValueCell *cell) {
    return reinterpret_cast<unsigned char *>(cell) + VALUE_CELL_SIZE + RoundToGranule(StackFootprintOfValue(cell));
}

void Probe(ParserCursor *, ValueCell *result, ValueCell **args, int argCount) {
    SeenCount = argCount;
    Seen.clear();
    ValueCell *cell = args[0];
    for (int i = 1; i < argCount; i++) {
        cell = reinterpret_cast<ValueCell *>(NextCell(cell));
        Seen.push_back({cell->Type->Kind, cell->DataOnStack != 0, LoadInt(cell->Data)});
    }
    StoreInt(result->Data, 77);
}

const LibraryEntry ProbeTable[] = {{Probe, "int probe(char *format, ...);"}, {nullptr, nullptr}};

// What the shadow probe saw, granule by granule from its result cell up to the stack top: which
// granules the program may reach, and which hold the data of the call's cells.
std::vector<bool> SeenOwned, CellData;

void MarkCellData(const unsigned char *start, ValueCell *cell) {
    size_t first = static_cast<size_t>(cell->Data - start) / STACK_GRANULE;
    size_t granules = static_cast<size_t>(RoundToGranule(StackFootprintOfValue(cell))) / STACK_GRANULE;
    for (size_t i = first; i < first + granules && i < CellData.size(); i++)
        CellData[i] = true;
}

void ShadowProbe(ParserCursor *, ValueCell *result, ValueCell **args, int argCount) {
    auto *start = reinterpret_cast<unsigned char *>(result);
    auto granules = static_cast<size_t>(Pool.HeapStackTop - start) / STACK_GRANULE;
    SeenOwned.assign(granules, false);
    CellData.assign(granules, false);
    for (size_t i = 0; i < granules; i++)
        SeenOwned[i] = StackShadow[ShadowIndex(start + i * STACK_GRANULE)] != 0;
    MarkCellData(start, result);
    for (int i = 0; i < argCount; i++)
        MarkCellData(start, args[i]);
}

const LibraryEntry ShadowProbeTable[] = {
    {ShadowProbe, "int probe_int(int a);"},
    {ShadowProbe, "char probe_char(char a);"},
    {ShadowProbe, "void probe_void(int a);"},
    {ShadowProbe, "double probe_double(double a);"},
    {ShadowProbe, "int probe_none();"},
    {ShadowProbe, "int probe_two(int a, char b);"},
    {ShadowProbe, "char *probe_text(char *text);"},
    {nullptr, nullptr},
};

class CallTest : public ::testing::Test {
protected:
    void Start(int poolSize) {
        HostStackInit();
        ASSERT_TRUE(InterpreterStartup(poolSize));
        capture = std::tmpfile();
        ASSERT_NE(capture, nullptr);
        ConsoleStream = capture;
    }
    void TearDown() override {
        ConsoleStream = stdout;
        if (capture != nullptr)
            std::fclose(capture);
        TopFrame = nullptr;  // an error leaves its frames; shut-down releases the pool whole
        InterpreterShutdown();
    }
    // Runs a text; returns the last line of its report, or "" when it ran through.
    std::string Run(const char *text) {
        try {
            ParseSource("t.c", text, static_cast<int>(std::strlen(text)), true, true, false);
            return "";
        } catch (const ExitPoint &) {
        }
        std::fflush(capture);
        std::rewind(capture);
        std::string report;
        for (int ch; (ch = std::fgetc(capture)) != EOF;)
            report += static_cast<char>(ch);
        if (!report.empty() && report.back() == '\n')
            report.pop_back();
        return report.substr(report.rfind('\n') + 1);
    }
    FILE *capture = nullptr;
};

TEST_F(CallTest, ExtraArgumentsFollowTheLastSlot) {
    Start(DEFAULT_POOL_SIZE);
    DefineLibraryFunctions(ProbeTable);
    ASSERT_EQ(Run("struct pair { int a; int b; } p; p.a = 31;\n"
                  "int x = 5; int r;\n"
                  "r = probe(\"f\", 700, 'c', x + 1, 2.5, \"text\", p, x);\n"),
              "");
    EXPECT_EQ(SeenCount, 8);
    ASSERT_EQ(Seen.size(), 7u);
    EXPECT_EQ(Seen[0].Kind, KindInt);
    EXPECT_EQ(Seen[0].Word, 700);
    EXPECT_EQ(Seen[1].Kind, KindChar);
    EXPECT_EQ(Seen[1].Word & 0xff, 'c');
    EXPECT_EQ(Seen[2].Kind, KindInt);  // a computed value: its data lives on the stack
    EXPECT_TRUE(Seen[2].DataOnStack);
    EXPECT_EQ(Seen[2].Word, 6);
    EXPECT_EQ(Seen[3].Kind, KindDouble);
    EXPECT_EQ(Seen[4].Kind, KindPointer);
    EXPECT_EQ(Seen[5].Kind, KindStruct);  // a variable: a header over its own storage
    EXPECT_EQ(Seen[5].Word, 31);
    EXPECT_EQ(Seen[6].Kind, KindInt);
    EXPECT_EQ(Seen[6].Word, 5);
    ValueCell *r;
    VarLookup(nullptr, InternString("r"), &r);
    EXPECT_EQ(LoadInt(r->Data), 77);
}

// A call's blocks leave the program only their cells' data to reach, however the shadow above
// the stack top was left by what ran there before.
TEST_F(CallTest, CallBlocksOwnJustTheirCellsData) {
    Start(DEFAULT_POOL_SIZE);
    DefineLibraryFunctions(ShadowProbeTable);
    const char *calls[] = {"probe_int(5);",  "probe_char('c');",   "probe_void(1);",     "probe_double(2.5);",
                           "probe_none();", "probe_two(1, 'b');", "probe_text(\"t\");"};
    for (const char *call : calls) {
        std::memset(StackShadow + ShadowIndex(Pool.HeapStackTop), 1, 64);  // as a deeper call left it
        SeenOwned.clear();
        ASSERT_EQ(Run(call), "") << call;
        ASSERT_FALSE(SeenOwned.empty()) << call;
        EXPECT_EQ(SeenOwned, CellData) << call;
    }
}

TEST_F(CallTest, DeepRecursionIsReportedWhateverTheStackSize) {
    const char *recursion = "int down(int n) { return down(n + 1); }\nint r = down(0);\n";
    // A pool too large to fill first: the host-stack guard must stop the recursion.
    Start(256 << 20);
    EXPECT_EQ(Run(recursion), "t.c:1: out of memory");
    EXPECT_EQ(ExitStatus, 1);
}

TEST_F(CallTest, DeepRecursionFillsTheInterpreterStack) {
    Start(DEFAULT_POOL_SIZE);
    EXPECT_EQ(Run("int down(int n) { return down(n + 1); }\nint r = down(0);\n"), "t.c:1: out of memory");
}

}  // namespace
