// Report layout (echoed line, caret, prefix) and the console printer's directives.
#include <string>
#include "driver/lifecycle.h"
#include "interpreter_fixture.h"

namespace {

// Builds cursors by hand instead of parsing a program, and reads back what the console wrote to
// the capture file.
class ConsoleTest : public InterpreterFixture {
protected:
    void SetUp() override { StartSubsystems(1 << 16); }
    void TearDown() override { StopSubsystems(); }

    // What the console received since the last call.
    std::string Printed() {
        // The flush brings buffered output into the file, and the seek is what lets one stream
        // change from writing to reading.
        std::fflush(capture);
        std::string text;
        std::fseek(capture, printedUpTo, SEEK_SET);
        for (int ch; (ch = std::fgetc(capture)) != EOF;)
            text += static_cast<char>(ch);
        printedUpTo = std::ftell(capture);
        return text;
    }
    ParserCursor CursorAt(const char *file, const char *source, int line, int column) {
        ParserCursor cursor{};
        cursor.FileName = InternString(file);
        cursor.SourceText = source;
        cursor.Line = static_cast<int16_t>(line);
        cursor.Column = static_cast<int16_t>(column);
        return cursor;
    }
    // A report must leave through the exit point with status 1.
    template <class Report>
    std::string ExitingReport(Report report) {
        ExitStatus = 0;
        std::string text = ReportOf(report);
        EXPECT_EQ(ExitStatus, 1);
        // Moves the mark past the report, so that a later Printed does not return it again.
        printedUpTo = std::ftell(capture);
        return text;
    }
    long printedUpTo = 0;
};

TEST_F(ConsoleTest, ReportLayouts) {
    struct Case {
        const char *source;
        int line, column;
        const char *expected;
    } cases[] = {
        {"int x;\nx = $;\n", 2, 4, "x = $;\n    ^\nt.c:2: bad\n"},
        {"\t\tfoo();\n", 1, 2, "\t\tfoo();\n\t\t^\nt.c:1: bad\n"},
        {"ab   \n", 1, 3, "ab   \n     ^\nt.c:1: bad\n"},          // column past the last non-blank
        {"one line\n", 5, 0, "\n^\nt.c:5: bad\n"},                   // line past the end of the text
        {"  x\n", 1, 0, "  x\n  ^\nt.c:1: bad\n"},                   // caret at the first non-blank
    };
    for (const auto &c : cases) {
        ParserCursor cursor = CursorAt("t.c", c.source, c.line, c.column);
        std::string text = ExitingReport([&] { ErrorAtCursor(&cursor, "bad"); });
        EXPECT_EQ(text, c.expected) << c.source;
    }
}

TEST_F(ConsoleTest, ReportWithoutCursorIsTheMessageAlone) {
    EXPECT_EQ(ExitingReport([] { ErrorAtCursor(nullptr, "main() is not defined"); }), "main() is not defined\n");
}

// Without source text no line is echoed. The caret stands after 11 spaces, column 4 plus 7 for the
// prompt, and the empty file name leaves the position as ":3:".
TEST_F(ConsoleTest, InteractiveReportIndentsPastThePrompt) {
    ParserCursor cursor = CursorAt("", nullptr, 3, 4);
    EXPECT_EQ(ExitingReport([&] { ErrorAtCursor(&cursor, "'%s' is undefined", "q"); }),
              std::string(11, ' ') + "^\n:3: 'q' is undefined\n");
}

TEST_F(ConsoleTest, AssignmentErrorNamesTheCall) {
    ParserCursor cursor = CursorAt("f.c", "f(x);\n", 1, 2);
    // Each %t takes the next type argument. A function name selects "can't set" and adds the
    // argument number; the null name below gives "can't assign" without that ending.
    EXPECT_EQ(ExitingReport([&] { AssignmentError(&cursor, "%t from %t", CharPointerType, &IntType, 0, 0, "f", 1); }),
              "f(x);\n  ^\nf.c:1: can't set char* from int in argument 1 of call to f()\n");
    EXPECT_EQ(ExitingReport([&] { AssignmentError(nullptr, "not an lvalue", nullptr, nullptr, 0, 0, nullptr, 0); }),
              "can't assign not an lvalue\n");
}

TEST_F(ConsoleTest, PrinterDirectives) {
    // The unknown %q and the lone "%" at the end both print nothing.
    ConsolePrint("%s=%d %c%% %q|%", "n", -42, 'z');
    EXPECT_EQ(Printed(), "n=-42 z% |");
}

TEST_F(ConsoleTest, TypeNames) {
    TypeDesc charArray3{KindArray, 3, 3, 1, EmptyString, &CharType, nullptr, nullptr, nullptr, 0};
    TypeDesc pointerToArray{KindPointer, 0, POINTER_SIZE, POINTER_SIZE, EmptyString, &charArray3, nullptr, nullptr, nullptr, 0};
    TypeDesc openIntArray{KindArray, 0, 0, 4, EmptyString, &IntType, nullptr, nullptr, nullptr, 0};
    TypeDesc point{KindStruct, 0, 8, 4, InternString("point"), &RootType, nullptr, nullptr, nullptr, 0};
    ConsolePrint("%t|%t|%t|%t|%t", &pointerToArray, &openIntArray, &point, &UnsignedShortType, &TypeNameType);
    EXPECT_EQ(Printed(), "char[3]*|int[]|struct point|unsigned short|type ");
}

}  // namespace
