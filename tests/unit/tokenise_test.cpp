// The tokeniser: token codes, inline values, column bytes and line-end placement in the token
// buffer, the #define / #include line states, literal values, scratch-space growth and the
// tokeniser's error reports. The integer-only number rules are covered by the program tests
// (tests/programs/lexer), since the unit tests run against the full configuration.
#include <cmath>
#include "tests/unit/lexer_test_support.h"

namespace {

using TokeniseTest = LexerFixture;

// Values from 0 to 255 become a CharLiteral and larger ones an IntegerLiteral, judged after
// wrapping to 32 bits: 4294967295 becomes -1, while 4294967296 becomes 0 and so a CharLiteral. A
// digit outside the base ends the number, so 08 gives 0 and then 8. An exponent needs a '.' before
// it, so 1e5 splits into 1 and e5. Fractions use the base of the integer part: 07.4 is 7 + 4/8 =
// 7.5.
TEST_F(TokeniseTest, Numbers) {
    ExpectDumps({
        {"x=10;", "Identifier(x) Assign CharLiteral(10) Semicolon EndOfSource"},
        {"300 255 256", "IntegerLiteral(300) CharLiteral(255) IntegerLiteral(256) EndOfSource"},
        {"0x1F 0Xff 0b101 0B11 010 08", "CharLiteral(31) CharLiteral(255) CharLiteral(5) CharLiteral(3) "
                                        "CharLiteral(8) CharLiteral(0) CharLiteral(8) EndOfSource"},
        {"0x 0b2", "CharLiteral(0) CharLiteral(0) CharLiteral(2) EndOfSource"},
        {"4294967295 4294967296 2147483648", "IntegerLiteral(-1) CharLiteral(0) IntegerLiteral(-2147483648) EndOfSource"},
        {"10u 10L+1 7l", "CharLiteral(10) Identifier(u) CharLiteral(10) Plus CharLiteral(1) CharLiteral(7) EndOfSource"},
        {"1e5", "CharLiteral(1) Identifier(e5) EndOfSource"},
        {"1.5 2.5e-1 1.f", "FloatLiteral(1.5) FloatLiteral(0.25) FloatLiteral(1) Identifier(f) EndOfSource"},
        {"1.e+5 1.e", "FloatLiteral(1) Plus CharLiteral(5) FloatLiteral(1) EndOfSource"},
        {"0x1.8 07.4 0b1.1 0.5", "FloatLiteral(1.5) FloatLiteral(7.5) FloatLiteral(1.5) FloatLiteral(0.5) EndOfSource"},
        {"1L.5", "CharLiteral(1) Dot CharLiteral(5) EndOfSource"},
        {".5", "Dot CharLiteral(5) EndOfSource"},
    });
}

// Decimal fractions get the nearest double, as a C compiler gives them; the other bases keep
// their digit-by-digit value, and results beyond the double range are infinity or zero.
TEST_F(TokeniseTest, FloatingValues) {
    // The comparison is exact, so a result one bit off fails. 0x10.4 is 16 + 4/16 = 16.25. In
    // 0b1.1e-11 the mantissa is 1 + 1/2 = 1.5 and the exponent 11 is 3 in base 2, which gives 1.5
    // / 8.
    struct {
        const char *Text;
        double Expected;
    } cases[] = {
        {"0.3", 0.3},
        {"0.1", 0.1},
        {"3000000000.0", 3000000000.0},
        {"123456789.123456789", 123456789.123456789},
        {"4.35e-3", 4.35e-3},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1.e400", HUGE_VAL},
        {"1.e-400", 0.0},
        {"0x10.4", 16.25},
        {"0x1.8e1", 1.0 + 8.0 / 16 + 14.0 / 256 + 1.0 / 4096},  // e and 1 are hexadecimal digits
        {"0b1.1e-11", 1.5 / 8},                                   // exponent digits in base 2
    };
    for (const auto &c : cases) {
        unsigned char *tokens = TokensOf(c.Text);
        // ASSERT rather than EXPECT, because a token of another kind may carry a shorter value and
        // the load below would read past it. The value starts at offset 2, after the code byte and
        // the column byte.
        ASSERT_EQ(tokens[0], TokenFloatLiteral) << c.Text;
        EXPECT_EQ(LoadValue<double>(tokens + 2), c.Expected) << c.Text;
    }
}

// The scanner takes the longest operator that fits and then starts afresh: "+++=->>=" is read as
// ++, +=, -> and >=. Two dots fall short of an ellipsis and come back as two Dot tokens.
TEST_F(TokeniseTest, Operators) {
    ExpectDumps({
        {", = += -= *= /= %= <<= >>= &= |= ^= ? :",
         "Comma Assign PlusAssign MinusAssign StarAssign SlashAssign PercentAssign ShiftLeftAssign "
         "ShiftRightAssign AmpersandAssign BarAssign CaretAssign Question Colon EndOfSource"},
        {"|| && | ^ & == != < > <= >= << >>",
         "LogicalOr LogicalAnd Bar Caret Ampersand EqualEqual NotEqual Less Greater LessEqual "
         "GreaterEqual ShiftLeft ShiftRight EndOfSource"},
        {"+ - * / % ++ -- ! ~ [ ] . -> ( ) ; ... { }",
         "Plus Minus Star Slash Percent PlusPlus MinusMinus Not Tilde OpenSquare CloseSquare Dot "
         "Arrow OpenParen CloseParen Semicolon Ellipsis OpenBrace CloseBrace EndOfSource"},
        {"a<<=b a->b ..", "Identifier(a) ShiftLeftAssign Identifier(b) Identifier(a) Arrow Identifier(b) Dot Dot EndOfSource"},
        {"+++=->>=", "PlusPlus PlusAssign Arrow GreaterEqual EndOfSource"},
    });
}

TEST_F(TokeniseTest, ReservedWords) {
    ExpectDumps({
        {"int char float double void enum long signed short static auto register extern struct union unsigned",
         "KeywordInt KeywordChar KeywordFloat KeywordDouble KeywordVoid KeywordEnum KeywordLong KeywordSigned "
         "KeywordShort KeywordStatic KeywordAuto KeywordRegister KeywordExtern KeywordStruct KeywordUnion "
         "KeywordUnsigned EndOfSource"},
        {"typedef continue do else for goto if while break switch case default return sizeof new delete",
         "KeywordTypedef KeywordContinue KeywordDo KeywordElse KeywordFor KeywordGoto KeywordIf KeywordWhile "
         "KeywordBreak KeywordSwitch KeywordCase KeywordDefault KeywordReturn Sizeof KeywordNew KeywordDelete "
         "EndOfSource"},
        {"#if #ifdef #ifndef #else #endif #pragma # define _a1 Int",
         "DirectiveIf DirectiveIfdef DirectiveIfndef DirectiveElse DirectiveEndif Identifier(#pragma) "
         "Identifier(#) Identifier(define) Identifier(_a1) Identifier(Int) EndOfSource"},
    });
    EXPECT_EQ(ReservedWordLookup(InternString("while")), TokenKeywordWhile);
    EXPECT_EQ(ReservedWordLookup(InternString("whilst")), TokenNone);
}

// A '(' right after the macro name opens a parameter list; anything between them (a blank, a
// comment) or a reserved word as the name makes it an ordinary parenthesis.
TEST_F(TokeniseTest, DefineAndIncludeLines) {
    // The special states end with the line: after "#define\n" the '(' behind F is a plain
    // OpenParen, and a<b>c on the line after an #include gives Less and Greater instead of a file
    // name.
    ExpectDumps({
        {"#define F(x) x", "DirectiveDefine Identifier(F) MacroOpenParen Identifier(x) CloseParen Identifier(x) EndOfSource"},
        {"#define F (x)", "DirectiveDefine Identifier(F) OpenParen Identifier(x) CloseParen EndOfSource"},
        {"#define\tG(y) F(y)",
         "DirectiveDefine Identifier(G) MacroOpenParen Identifier(y) CloseParen Identifier(F) OpenParen "
         "Identifier(y) CloseParen EndOfSource"},
        {"#define F/**/(x)", "DirectiveDefine Identifier(F) OpenParen Identifier(x) CloseParen EndOfSource"},
        {"#define int(x)", "DirectiveDefine KeywordInt OpenParen Identifier(x) CloseParen EndOfSource"},
        {"#define\nF(x)", "DirectiveDefine EndOfLine Identifier(F) OpenParen Identifier(x) CloseParen EndOfSource"},
        {"#include <stdio.h>\na<b>c",
         "DirectiveInclude StringLiteral(\"stdio.h\") EndOfLine Identifier(a) Less Identifier(b) Greater "
         "Identifier(c) EndOfSource"},
        {"#include \"my file.c\"", "DirectiveInclude StringLiteral(\"my file.c\") EndOfSource"},
    });
}

// An unknown escape yields the character itself, so '\8' is 56, the code of the digit 8. A
// hexadecimal escape takes at most two digits: "\x414" is \x41, which is A, followed by a 4. A NUL
// made by \0 stays inside the string without ending it.
TEST_F(TokeniseTest, CharacterAndStringLiterals) {
    ExpectDumps({
        {R"('\n' '\101' '\x41' 'a' '\q' '\'' '\\' '\8' '\0')",
         "CharLiteral(10) CharLiteral(65) CharLiteral(65) CharLiteral(97) CharLiteral(113) CharLiteral(39) "
         "CharLiteral(92) CharLiteral(56) CharLiteral(0) EndOfSource"},
        {R"('\a' '\b' '\f' '\r' '\t' '\v' '\"' '\377' '\xff')",
         "CharLiteral(7) CharLiteral(8) CharLiteral(12) CharLiteral(13) CharLiteral(9) CharLiteral(11) "
         "CharLiteral(34) CharLiteral(255) CharLiteral(255) EndOfSource"},
        {R"("\x414" "a\0b" "say \"hi\"" "")",
         R"(StringLiteral("A4") StringLiteral("a\x00b") StringLiteral("say "hi"") StringLiteral("") EndOfSource)"},
        {R"("tab\tend\12")", R"(StringLiteral("tab\x09end\x0a") EndOfSource)"},
        {"\"abc", "StringLiteral(\"abc\") EndOfSource"},
        {"'", "CharLiteral(92) EndOfSource"},
    });
}

// A line break inside a token (a continuation, a line of a block comment) owes a TokenEndOfLine
// right after the token, so the reader's line count stays right.
TEST_F(TokeniseTest, LineEndsInsideTokens) {
    ExpectDumps({
        {"\"ab\\\ncd\" x", "StringLiteral(\"abcd\") EndOfLine Identifier(x) EndOfSource"},
        {"\"ab\\\r\ncd\"", "StringLiteral(\"abcd\") EndOfLine EndOfSource"},
        {"\"ab\\\n\"", "StringLiteral(\"ab\") EndOfLine EndOfSource"},
        {"\"a\nb\" c", "StringLiteral(\"a\\x0ab\") EndOfLine Identifier(c) EndOfSource"},
        {"'\\\nx' y", "CharLiteral(120) EndOfLine Identifier(y) EndOfSource"},
        {"a /* one\ntwo\nthree */ b", "Identifier(a) EndOfLine EndOfLine Identifier(b) EndOfSource"},
        {"a /* one line */ b // rest\nc", "Identifier(a) Identifier(b) EndOfLine Identifier(c) EndOfSource"},
        {"a /*/ b */ c /* open", "Identifier(a) Identifier(c) EndOfSource"},
        {"a\r\nb", "Identifier(a) EndOfLine Identifier(b) EndOfSource"},
    });
}

// The column byte tells where scanning stood when the previous token ended, so blanks before a
// token don't count: y gets 0 despite its two leading blanks. The first line counts from 1 and
// later lines from 0.
TEST_F(TokeniseTest, ColumnBytes) {
    EXPECT_EQ(Dump("x=10;\n  y", true),
              "Identifier(x)@0 Assign@2 CharLiteral(10)@3 Semicolon@5 EndOfLine@6 Identifier(y)@0 EndOfSource@3");
    EXPECT_EQ(Dump("a /* 1\n2 */ b", true), "Identifier(a)@0 EndOfLine@2 Identifier(b)@4 EndOfSource@6");
    // The column has one byte and wraps: 300 blanks and z make 301, and 301 - 256 = 45.
    EXPECT_EQ(Dump("\n" + std::string(300, ' ') + "z", true), "EndOfLine@0 Identifier(z)@0 EndOfSource@45");
}

TEST_F(TokeniseTest, EndOfTextAndNul) {
    int byteCount = -1;
    unsigned char *tokens = TokensOf("", &byteCount);
    EXPECT_EQ(byteCount, 2);
    EXPECT_EQ(tokens[0], TokenEndOfSource);
    // The explicit length gets the NUL into the std::string. The tokeniser takes it as the end of
    // the text, so b is not read.
    EXPECT_EQ(Dump(std::string("a\0b", 3)), "Identifier(a) EndOfSource");
}

TEST_F(TokeniseTest, IdentifierValuesAreSharedStrings) {
    unsigned char *tokens = TokensOf("counter");
    EXPECT_EQ(LoadValue<SharedString>(tokens + 2), InternString("counter"));
}

TEST_F(TokeniseTest, EqualStringLiteralsShareOneEntry) {
    unsigned char *first = TokensOf("\"same\"");
    ValueCell *entry = StringLiteralFind(InternString("same"));
    ASSERT_NE(entry, nullptr);
    unsigned char *second = TokensOf("x = \"same\";");
    // The offset steps over x (2 header bytes and an 8-byte pointer), Assign (2 bytes, no value)
    // and the header of the string token, so the value lies at 14. The first buffer must still be
    // intact after the second call.
    EXPECT_EQ(LoadValue<SharedString>(first + 2), LoadValue<SharedString>(second + 2 + 8 + 2 + 2));
    EXPECT_EQ(StringLiteralFind(InternString("same")), entry);
    EXPECT_EQ(entry->Type, CharArrayType);
    EXPECT_EQ(entry->Data, reinterpret_cast<const unsigned char *>(InternString("same")));
}

// Short tokens with pointer-sized values yield more than 4 bytes per character; the buffer is
// still complete, and the scratch space is all given back.
TEST_F(TokeniseTest, DenseTextsOutgrowTheFirstReservation) {
    // For "a;" the identifier takes 2 + 8 bytes and the semicolon 2, so 500 units and the end
    // token come to 6002 bytes from 1000 characters, above 1000 * 4 + 16 = 4016.
    struct {
        const char *Unit;
        const char *UnitDump;
    } cases[] = {
        {"1.f,", "FloatLiteral(1) Identifier(f) Comma"},
        {"a;", "Identifier(a) Semicolon"},
        {"a\"\"", "Identifier(a) StringLiteral(\"\")"},
    };
    for (const auto &c : cases) {
        std::string text, expected;
        for (int i = 0; i < 500; i++) {
            text += c.Unit;
            expected += std::string(c.UnitDump) + " ";
        }
        unsigned char *top = Pool.HeapStackTop;
        int byteCount = 0;
        unsigned char *tokens = TokensOf(text, &byteCount);
        // Guards the test itself: if the token format shrank below this size, growth would go
        // untested while the other checks still passed.
        EXPECT_GT(byteCount, static_cast<int>(text.size()) * 4 + 16) << c.Unit;
        EXPECT_EQ(DumpTokens(tokens), expected + "EndOfSource") << c.Unit;
        EXPECT_EQ(Pool.HeapStackTop, top) << c.Unit;
    }
}

TEST_F(TokeniseTest, ErrorReports) {
    EXPECT_EQ(ReportOf([&] { TokensOf("int x;\nint y = 3 $ 4;\n"); }),
              "int y = 3 $ 4;\n            ^\nt.c:2: illegal character '$'\n");
    // The caret line repeats the tab of the source line, so the caret lands under the closing
    // quote whatever the tab width.
    EXPECT_EQ(ReportOf([&] { TokensOf("\tchar c = 'ab';"); }),
              "\tchar c = 'ab';\n\t" + std::string(12, ' ') + "^\nt.c:1: expected \"'\"\n");
    EXPECT_EQ(MessageOf([&] { TokensOf("a @"); }), "t.c:1: illegal character '@'");
    EXPECT_EQ(MessageOf([&] { TokensOf("a\\b"); }), "t.c:1: illegal character '\\'");
    EXPECT_EQ(MessageOf([&] { TokensOf("/* 1\n2 */ \"3\n4\"\n`"); }), "t.c:4: illegal character '`'");
    EXPECT_EQ(ReportOf([&] { TokensOf("ok\n\x01", nullptr, ""); }), "        ^\n:2: illegal character '\x01'\n");
}

}  // namespace
