// The token reader: line and column tracking, look-ahead, the conditional directives and their
// errors, copies of token stretches, and interactive input lines with their prompts and
// release. Interactive input is fed through a file standing in for standard input.
#include <cstdlib>
#include "lexer/interactive_lines.h"
#include "parser/declarations.h"
#include "tests/unit/lexer_test_support.h"

namespace {

// These tests lex short texts and check which tokens the reader delivers, where its cursor stands
// and which message an error gives. The fixture's helpers dump the delivered tokens as text and
// define the macros and globals that conditional directives ask about. GetToken carries out
// directives and takes a token or just looks at it, depending on its last argument, while the raw
// reads hand over tokens without that work. InteractiveTest builds on the same fixture but feeds
// lines through standard input, so its tests also follow the list of held lines and the prompts.
class TokenStreamTest : public LexerFixture {
protected:
    // Every token GetToken delivers up to the end of the text, in dump form.
    std::string Delivered(const char *text) {
        ParserCursor cursor = CursorOver(text);
        std::string dump;
        for (;;) {
            ValueCell *value = nullptr;
            // True takes the token, so the loop moves on until the end of the text.
            TokenCode token = GetToken(&cursor, &value, true);
            if (token == TokenEndOfSource)
                return dump;
            if (!dump.empty())
                dump += ' ';
            dump += TokenName(token);
            // The value is read just for token codes that carry one; for the others it is not
            // looked at.
            if (TokenHasValue(token))
                dump += "(" + DumpValue(token, value->Data) + ")";
        }
    }

    // A parameterless macro whose body is the text, as a #define would leave it.
    void DefineMacro(const char *name, const char *body) {
        // Both cursors begin at the body, and end is then moved to the end of its line, so the two
        // enclose exactly the tokens to copy.
        ParserCursor start = CursorOver(body), end = start;
        SkipRestOfLine(&end);
        ValueCell *macro = ValueAllocData(nullptr, sizeof(MacroInfo), false, nullptr, true);
        macro->Type = &MacroType;
        MacroInfo *info = MacroInfoOf(macro);
        info->BodyCursor = start;
        // BodyCursor keeps the file and line of the source text but reads from its own copy, which
        // CopyTokens closes with an end marker. That marker is what ends the macro body.
        info->BodyCursor.Pos = CopyTokens(&start, &end);
        ASSERT_TRUE(TableInsert(nullptr, &GlobalSymbols, InternString(name), macro, nullptr, 0, 0));
    }

    void DefineGlobal(const char *name) { VarDefine(nullptr, InternString(name), nullptr, &IntType, true); }
};

TEST_F(TokenStreamTest, RawReadsCountLinesAndKeepColumns) {
    ParserCursor cursor = CursorOver("a\n\nb  c");
    EXPECT_EQ(GetRawToken(&cursor, nullptr, true), TokenIdentifier);
    EXPECT_EQ(cursor.Line, 1);
    EXPECT_EQ(PeekRawToken(&cursor), TokenEndOfLine);  // peeking skips nothing
    ValueCell *value = nullptr;
    // This one read passes two line ends, which takes the line from 1 to 3.
    EXPECT_EQ(GetRawToken(&cursor, &value, true), TokenIdentifier);
    EXPECT_EQ(LoadValue<SharedString>(value->Data), InternString("b"));
    EXPECT_EQ(value->Type, nullptr);
    EXPECT_EQ(cursor.Line, 3);
    EXPECT_EQ(GetRawToken(&cursor, nullptr, true), TokenIdentifier);
    // The c is the fourth character of its line, yet Column is 1: raw reads count lines and leave
    // the column alone.
    EXPECT_EQ(cursor.Column, 1);
    EXPECT_EQ(GetRawToken(&cursor, nullptr, true), TokenEndOfSource);
    unsigned char *end = cursor.Pos;
    // Reading again at the end gives the same token and does not move the cursor.
    EXPECT_EQ(GetRawToken(&cursor, nullptr, true), TokenEndOfSource);
    EXPECT_EQ(cursor.Pos, end);
}

// A token looked at and then taken is the same token with the same value and type.
TEST_F(TokenStreamTest, LookingThenTakingGivesTheSameValue) {
    ParserCursor cursor = CursorOver("\"str\" 300 2.5 'c' name");
    struct {
        TokenCode Token;
        TypeDesc *Type;
    } expected[] = {{TokenStringLiteral, CharPointerType},
                    {TokenIntegerLiteral, &IntType},
                    {TokenFloatLiteral, &DoubleType},
                    {TokenCharLiteral, &CharType},
                    {TokenIdentifier, nullptr}};
    for (const auto &e : expected) {
        ValueCell *looked = nullptr, *taken = nullptr;
        ASSERT_EQ(GetToken(&cursor, &looked, false), e.Token);
        // The looked-at value is turned into text before the second read, so a cell used by both
        // reads could not make the comparison pass by itself.
        std::string lookedValue = DumpValue(e.Token, looked->Data);
        ASSERT_EQ(GetToken(&cursor, &taken, true), e.Token);
        EXPECT_EQ(DumpValue(e.Token, taken->Data), lookedValue);
        EXPECT_EQ(taken->Type, e.Type);
        EXPECT_EQ(taken->LValueOwner, nullptr);
        // Literals and names come from the lexer as plain values, with no owner and no right to be
        // assigned to.
        EXPECT_FALSE(taken->IsAssignable);
    }
    EXPECT_EQ(GetToken(&cursor, nullptr, true), TokenEndOfSource);
}

TEST_F(TokenStreamTest, ConditionalSections) {
    DefineGlobal("GLOBAL");
    DefineMacro("ONE", "1 + 2");
    DefineMacro("ZERO", "0");
    // Shared tail of the simple cases: a shows that the condition held, b that it did not, and c
    // that reading goes on normally after #endif.
    const char *pick = "\na\n#else\nb\n#endif\nc";
    // In the nested cases an inner #else must answer to the inner #if. With "#if 0" outside and
    // "#if 1" inside, neither a nor b appears, and the outer #else delivers d. In "#if 1 x" the
    // condition is the 1 alone, so x is delivered as ordinary text.
    struct {
        std::string Text;
        const char *Expected;
    } cases[] = {
        {std::string("#ifdef UNDEFINED") + pick, "Identifier(b) Identifier(c)"},
        {std::string("#ifdef GLOBAL") + pick, "Identifier(a) Identifier(c)"},
        {std::string("#ifdef ONE") + pick, "Identifier(a) Identifier(c)"},
        {std::string("#ifndef ONE") + pick, "Identifier(b) Identifier(c)"},
        {std::string("#if 255") + pick, "Identifier(a) Identifier(c)"},
        {std::string("#if '\\0'") + pick, "Identifier(b) Identifier(c)"},
        {std::string("#if ONE") + pick, "Identifier(a) Identifier(c)"},
        {std::string("#if ZERO") + pick, "Identifier(b) Identifier(c)"},
        {"#if 0\n#if 1\na\n#else\nb\n#endif\nc\n#else\nd\n#endif\ne", "Identifier(d) Identifier(e)"},
        {"#if 1\n#if 0\na\n#else\nb\n#endif\n#else\nc\n#endif", "Identifier(b)"},
        {"#if 0\n#else\n#if 0\n#else\na\n#endif\n#endif", "Identifier(a)"},
        {"#if 0\n#define X 1\n#include <x>\na", ""},  // the end of the text is never hidden
        {"#if 1 x\n#endif", "Identifier(x)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Delivered(c.Text.c_str()), c.Expected) << c.Text;
}

TEST_F(TokenStreamTest, ConditionalErrors) {
    DefineGlobal("GLOBAL");
    DefineMacro("TEXT", "\"1\"");
    struct {
        const char *Text;
        const char *Message;
    } cases[] = {
        {"#if 300\n", "t.c:1: value expected"},
        {"#if GLOBAL\n", "t.c:1: value expected"},
        {"#if TEXT\n", "t.c:1: value expected"},
        {"#if \"1\"\n", "t.c:1: value expected"},
        {"#if NOWHERE\n", "t.c:1: 'NOWHERE' is undefined"},
        {"#if 0\n#if NOWHERE\n#endif\n#endif", "t.c:2: 'NOWHERE' is undefined"},
        {"#ifdef 3\n", "t.c:1: identifier expected"},
        {"#ifndef\n", "t.c:2: identifier expected"},  // the operand is sought past the line end
        {"#else\n", "t.c:1: #else without #if"},
        {"a\n#endif\n", "t.c:2: #endif without #if"},
        {"#if 1\n#endif\n#endif\n", "t.c:3: #endif without #if"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MessageOf([&] { Delivered(c.Text); }), c.Message) << c.Text;
    // The report shows the source line, then a caret, then the message. Four spaces put the caret
    // under the 3 of 300.
    EXPECT_EQ(ReportOf([&] { Delivered("a;\n#if 300\n"); }), "#if 300\n    ^\nt.c:2: value expected\n");
}

// The deepest nesting the depths hold works, active or not; one more is refused where it opens.
TEST_F(TokenStreamTest, NestingStopsAtTheDepthsLimit) {
    std::string taken, skipped, closed;
    // Each opening stands on a line of its own, so the nesting depth equals the line number.
    for (int depth = 0; depth < MAX_CONDITIONAL_DEPTH; depth++) {
        taken += "#if 1\n";
        skipped += "#ifdef NOWHERE\n";
        closed += "#endif\n";
    }
    EXPECT_EQ(Delivered((taken + "a\n" + closed + "b\n").c_str()), "Identifier(a) Identifier(b)");
    // No #endif follows here, so a stays hidden and the text ends with nothing delivered.
    EXPECT_EQ(Delivered((skipped + "a\n").c_str()), "");
    // The extra #if is refused although it lies in a hidden section, because hidden levels are
    // counted too. It stands on the line after the MAX_CONDITIONAL_DEPTH openings.
    EXPECT_EQ(MessageOf([&] { Delivered((skipped + "#if 1\na\n").c_str()); }),
              "t.c:" + std::to_string(MAX_CONDITIONAL_DEPTH + 1) + ": conditionals nested too deeply");
}

// Lines past what 16 bits hold are counted on.
TEST_F(TokenStreamTest, LinesCountPastSixteenBits) {
    std::string text(70000, '\n');
    ParserCursor cursor = CursorOver((text + "a b").c_str());
    EXPECT_EQ(GetToken(&cursor, nullptr, true), TokenIdentifier);
    EXPECT_EQ(cursor.Line, 70001);
}

// Looking ahead at a directive carries it out and stops at the first token after it.
TEST_F(TokenStreamTest, LookAheadOverDirectives) {
    ParserCursor cursor = CursorOver("#if 0\nx\n#endif\n#ifdef NOTHING\n#else\ny\n#endif\nz");
    ValueCell *value = nullptr;
    ASSERT_EQ(GetToken(&cursor, &value, false), TokenIdentifier);
    EXPECT_EQ(LoadValue<SharedString>(value->Data), InternString("y"));
    // A second look must find nothing left to carry out, so the position stays the same.
    unsigned char *at = cursor.Pos;
    EXPECT_EQ(GetToken(&cursor, &value, false), TokenIdentifier);
    EXPECT_EQ(cursor.Pos, at);
    EXPECT_EQ(cursor.Line, 6);
    EXPECT_EQ(cursor.IfDepth, 1);
    // Equal depths mean that the open section is being read; the first section was closed on the
    // way.
    EXPECT_EQ(cursor.IfTakenDepth, 1);
    EXPECT_EQ(GetToken(&cursor, &value, true), TokenIdentifier);
    // Taking z crosses the second #endif, which brings the depth back to 0.
    EXPECT_EQ(GetToken(&cursor, &value, true), TokenIdentifier);
    EXPECT_EQ(LoadValue<SharedString>(value->Data), InternString("z"));
    EXPECT_EQ(cursor.IfDepth, 0);
}

TEST_F(TokenStreamTest, SkipRestOfLineStopsAtTheLineEnd) {
    ParserCursor cursor = CursorOver("#define X 1 + 2\nnext");
    EXPECT_EQ(GetToken(&cursor, nullptr, true), TokenDirectiveDefine);
    EXPECT_EQ(GetToken(&cursor, nullptr, true), TokenIdentifier);
    // The cursor stops before the line end, not after it, so Line stays 1 until the next read
    // crosses it.
    SkipRestOfLine(&cursor);
    EXPECT_EQ(PeekRawToken(&cursor), TokenEndOfLine);
    EXPECT_EQ(cursor.Line, 1);
    EXPECT_EQ(GetRawToken(&cursor, nullptr, true), TokenIdentifier);
    EXPECT_EQ(cursor.Line, 2);
}

TEST_F(TokenStreamTest, CopyWithinOneBuffer) {
    ParserCursor start = CursorOver("f { a = 300; } b");
    GetToken(&start, nullptr, true);
    ParserCursor end = start;
    // The loop takes the closing brace too, so end stands just behind it and the brace belongs to
    // the copy.
    while (GetToken(&end, nullptr, true) != TokenCloseBrace) {
    }
    unsigned char *copy = CopyTokens(&start, &end);
    auto byteCount = static_cast<size_t>(end.Pos - start.Pos);
    EXPECT_EQ(std::memcmp(copy, start.Pos, byteCount), 0);
    // After the copied bytes come the end marker and one zero byte, so the copy is larger than the
    // stretch between the cursors.
    EXPECT_EQ(copy[byteCount], TokenEndOfFunction);
    EXPECT_EQ(copy[byteCount + 1], 0);
    EXPECT_EQ(DumpTokens(copy), "OpenBrace Identifier(a) Assign IntegerLiteral(300) Semicolon CloseBrace EndOfFunction");

    // Readers stop at the end of a copy and stay there.
    ParserCursor body = start;
    body.Pos = copy;
    // The copy holds no line end, so the skip must halt at the end marker instead of running out
    // of the buffer.
    SkipRestOfLine(&body);
    EXPECT_EQ(GetToken(&body, nullptr, true), TokenEndOfFunction);
    EXPECT_EQ(GetToken(&body, nullptr, true), TokenEndOfFunction);
    // The marker is not passed when it is read, so repeated reads return it from the same place.
    EXPECT_EQ(body.Pos, copy + byteCount);
    HeapFree(copy);
}

TEST_F(TokenStreamTest, ConditionalsInsideACopiedBodyEndWithIt) {
    ParserCursor start = CursorOver("#if 0\na b");
    ParserCursor end = start;
    // Raw reads are needed here. GetToken would carry out the #if, while this copy is meant to
    // contain the directive itself.
    while (PeekRawToken(&end) != TokenEndOfSource)
        GetRawToken(&end, nullptr, true);
    unsigned char *copy = CopyTokens(&start, &end);
    ParserCursor body = start;
    body.Pos = copy;
    // The #if 0 hides a and b and has no #endif, but the end marker is delivered regardless. A
    // reader of the body therefore still finds its end.
    EXPECT_EQ(GetToken(&body, nullptr, true), TokenEndOfFunction);
    HeapFree(copy);
}

TEST_F(TokenStreamTest, PassingBlockStatements) {
    struct Case {
        const char *Text;
        // When true, the pass may also stop at the next case or default of the same block;
        // otherwise it runs to the closing brace of the block.
        bool ToNextLabel;
        // Copied into the cursor before the call. Without it the pass is refused, even for a block
        // that could be passed otherwise.
        bool ReadBefore;
        bool Passed;
        TokenCode Next;  // the token the cursor stands on afterwards
        int Line;
    };
    const Case cases[] = {
        {"a; { b; {} }\n c; } d", false, true, true, TokenCloseBrace, 2},
        {"a; { b; } c; } d", false, false, false, TokenIdentifier, 1},        // not read before
        {"a;\n#if 1\nb;\n#endif\n} d", false, true, false, TokenIdentifier, 1},  // a directive
        {"a; { b; }", false, true, false, TokenIdentifier, 1},                // no closing brace
        {"} d", false, true, false, TokenCloseBrace, 1},                      // nothing to pass
        {"x = 1;\n break; case 2: y;", true, true, true, TokenKeywordCase, 2},
        {"x = f(1); default: y;", true, true, true, TokenKeywordDefault, 1},
        {"x = 1; }", true, true, true, TokenCloseBrace, 1},
        {"x = 1; if (x) case 2: y;", true, true, false, TokenIdentifier, 1},  // a compound statement
        {"x = 1; { case 2: y; }", true, true, false, TokenIdentifier, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Text);
        ParserCursor cursor = CursorOver(c.Text);
        cursor.ReadBefore = c.ReadBefore;
        EXPECT_EQ(PassBlockStatements(&cursor, c.ToNextLabel), c.Passed);
        EXPECT_EQ(cursor.Line, c.Line);
        EXPECT_EQ(GetToken(&cursor, nullptr, true), c.Next);
    }
}

TEST_F(TokenStreamTest, UnknownTokenCodeIsAnInternalError) {
    unsigned char bad[] = {200, 0};
    ParserCursor cursor{};
    CursorInit(&cursor, nullptr, bad, InternString("t.c"), true);
    // The failed assertion ends the process, so the call runs in a child process and its output is
    // matched against the pattern.
    EXPECT_DEATH(GetRawToken(&cursor, nullptr, true), "lex.*Token >= TokenNone && Token <= TokenEndOfFunction");
}

// Interactive input, fed from a file that stands in for standard input; the prompts are
// captured from standard output.
class InteractiveTest : public TokenStreamTest {
protected:
    void SetUp() override {
        TokenStreamTest::SetUp();
        CursorInit(&cursor, nullptr, nullptr, EmptyString, true);
        // Empties the line list and leaves the cursor with no position, so the first read has to
        // fetch a line.
        InteractiveReleaseAll(&cursor);
    }
    void TearDown() override {
        InteractiveReleaseAll(nullptr);
        // Standard input is turned away from the temporary file before that file is removed.
        ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
        if (!inputPath.empty())
            std::remove(inputPath.c_str());
        TokenStreamTest::TearDown();
    }
    void Feed(const std::string &input) {
        // mkstemp writes the final name over the six X characters, so the path must be a writable
        // array.
        char path[] = "/tmp/tarvo_lexer_inputXXXXXX";
        int descriptor = mkstemp(path);
        ASSERT_GE(descriptor, 0);
        FILE *file = fdopen(descriptor, "w");
        std::fputs(input.c_str(), file);
        std::fclose(file);
        inputPath = path;
        ASSERT_NE(std::freopen(path, "r", stdin), nullptr);
        // Capture begins last, so it holds what is printed from here on. Each Feed needs one call
        // of Prompts afterwards, because a second capture cannot start while one is open.
        testing::internal::CaptureStdout();
    }
    std::string Prompts() { return testing::internal::GetCapturedStdout(); }
    // Takes tokens up to and including the next semicolon, in dump form.
    std::string Statement() {
        std::string dump;
        // The end of the input stops the loop as well, so a statement without a semicolon cannot
        // keep it running.
        for (TokenCode token = TokenNone; token != TokenSemicolon && token != TokenEndOfSource;) {
            token = GetToken(&cursor, nullptr, true);
            dump += std::string(dump.empty() ? "" : " ") + TokenName(token);
        }
        return dump;
    }
    int LineCount() {
        int count = 0;
        for (InputLine *line = InteractiveFirstLine; line != nullptr; line = line->Next)
            count++;
        return count;
    }

    ParserCursor cursor{};
    std::string inputPath;
};

TEST_F(InteractiveTest, StatementOverThreeLines) {
    Feed("a +\nb +\nc;\nd; e;\n");
    InteractiveExpectStatement();
    EXPECT_EQ(Statement(), "Identifier Plus Identifier Plus Identifier Semicolon");
    EXPECT_EQ(cursor.Line, 3);
    // The reader is in the third line now, so the first two can go.
    InteractiveReleaseConsumed(&cursor);
    EXPECT_EQ(LineCount(), 1);  // the last line is only partly read: it stays
    ASSERT_NE(InteractiveFirstLine, nullptr);
    EXPECT_TRUE(LineHolds(InteractiveFirstLine, cursor.Pos));

    InteractiveExpectStatement();
    EXPECT_EQ(Statement(), "Identifier Semicolon");
    InteractiveReleaseConsumed(&cursor);
    EXPECT_EQ(LineCount(), 1);  // the third line is freed once the reader is in the fourth
    EXPECT_EQ(cursor.Line, 4);

    InteractiveExpectStatement();
    EXPECT_EQ(Statement(), "Identifier Semicolon");  // on the same line: no prompt
    InteractiveExpectStatement();
    EXPECT_EQ(GetToken(&cursor, nullptr, true), TokenEndOfSource);
    // The first statement needs one full prompt and two continuation prompts. The line "d; e;"
    // needs one prompt for both statements, and the last prompt belongs to the read that meets the
    // end of the input.
    EXPECT_EQ(Prompts(), "tarvo>      >      > tarvo> tarvo> ");
}

// A loop typed over several lines is read again from its first line.
TEST_F(InteractiveTest, ReReadingEarlierLines) {
    Feed("a\nb\nc\n");
    InteractiveExpectStatement();
    // Looking at the first token fetches the first line. Saved any earlier, the cursor would have
    // no position to return to.
    ASSERT_EQ(GetToken(&cursor, nullptr, false), TokenIdentifier);
    ParserCursor saved = cursor;
    for (int pass = 0; pass < 2; pass++) {
        // Going back works because nothing has been released, so the earlier lines are still in
        // the list.
        cursor = saved;
        std::string names;
        for (int i = 0; i < 3; i++) {
            ValueCell *value = nullptr;
            ASSERT_EQ(GetToken(&cursor, &value, true), TokenIdentifier);
            names += LoadValue<SharedString>(value->Data);
        }
        EXPECT_EQ(names, "abc");
        EXPECT_EQ(cursor.Line, 3);
    }
    // Six tokens were taken but three prompts appear: the second pass read the held lines.
    EXPECT_EQ(Prompts(), "tarvo>      >      > ");
}

TEST_F(InteractiveTest, CopyAcrossLines) {
    Feed("f() {\n  return 1;\n}\ng { 2 } x\n");
    InteractiveExpectStatement();
    // Takes the name and both parentheses, so the copy starts at the opening brace.
    for (int i = 0; i < 3; i++)
        GetToken(&cursor, nullptr, true);
    ParserCursor start = cursor;
    while (GetToken(&cursor, nullptr, true) != TokenCloseBrace) {
    }
    unsigned char *copy = CopyTokens(&start, &cursor);
    // Line ends stay in the copy as tokens, where a reader can count them. The numeral 1 fits a
    // character and appears as CharLiteral.
    EXPECT_EQ(DumpTokens(copy), "OpenBrace EndOfLine KeywordReturn CharLiteral(1) Semicolon EndOfLine CloseBrace EndOfFunction");
    HeapFree(copy);

    GetToken(&cursor, nullptr, true);
    start = cursor;
    while (GetToken(&cursor, nullptr, true) != TokenCloseBrace) {
    }
    copy = CopyTokens(&start, &cursor);
    // This time both ends of the copy lie in one input line, so no line end appears in it.
    EXPECT_EQ(DumpTokens(copy), "OpenBrace CharLiteral(2) CloseBrace EndOfFunction");
    HeapFree(copy);
    // The text is not compared, but the call is needed to end the capture begun by Feed.
    Prompts();
}

TEST_F(InteractiveTest, ReleaseAllEmptiesTheList) {
    Feed("a\nb\n");
    InteractiveExpectStatement();
    GetToken(&cursor, nullptr, true);
    GetToken(&cursor, nullptr, true);
    // Both lines are still held, since nothing released the first when the reader moved on.
    EXPECT_EQ(LineCount(), 2);
    InteractiveReleaseAll(&cursor);
    EXPECT_EQ(LineCount(), 0);
    EXPECT_EQ(InteractiveLastLine, nullptr);
    EXPECT_EQ(cursor.Pos, nullptr);
    Prompts();
}

}  // namespace
