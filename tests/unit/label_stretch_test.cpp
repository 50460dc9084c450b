// The stretch records of '{', case, default and "if" tokens and passing by them: a record is
// usable only where nothing in its stretch may act, and a pass by records leaves the cursor where
// reading the same tokens one by one would, line and column included.
#include <cstring>
#include <string>
#include "lexer/label_stretch.h"
#include "lexer/token_stream.h"
#include "tests/unit/lexer_test_support.h"

namespace {

class LabelStretchTest : public LexerFixture {
protected:
    // A cursor over a function body's tokens, standing on the text's first label.
    ParserCursor AtFirstLabel(const char *text) {
        ParserCursor cursor = CursorOver(text);
        cursor.ReadBefore = true;
        while (PassTokens.Kinds[PassToNextToken(&cursor)[0]] != PassLabel) {
            if (cursor.Pos[0] == TokenEndOfSource) {
                ADD_FAILURE() << "no label in " << text;
                break;
            }
            GetToken(&cursor, nullptr, true);
        }
        return cursor;
    }

    // Reads from `reader` token by token up to where `passed` stands, and compares.
    static void ExpectReadTo(ParserCursor reader, const ParserCursor &passed) {
        while (reader.Pos != passed.Pos && PassToNextToken(&reader) != passed.Pos) {
            ASSERT_NE(reader.Pos[0], TokenEndOfSource) << "the pass went past the reader";
            GetToken(&reader, nullptr, true);
        }
        EXPECT_EQ(reader.Line, passed.Line);
        EXPECT_EQ(reader.Column, passed.Column);
    }
};

TEST_F(LabelStretchTest, RecordsAndPassesAgreeWithReading) {
    constexpr uint8_t Both = StretchPassable | StretchSearchable;
    struct Case {
        const char *Text;  // the first label's block ends with the last '}'
        uint8_t Flags;     // of the stretch to the next label
        TokenCode Stop;
        bool EndPassable;  // the stretch to the block's '}'
    };
    const Case cases[] = {
        {"case 1: a = 2;\n b;\n\n case 2: c; }", Both, TokenKeywordCase, true},
        {"case A: if (x) { y; } else z; default: w; }", Both, TokenKeywordDefault, true},
        {"case 1: x = y\n; { w; {} }\n }", Both, TokenCloseBrace, true},
        {"default:\n\n}", Both, TokenCloseBrace, true},
        {"case 1: { case 2: y; }\n }", StretchPassable, TokenCloseBrace, true},  // a label inside
        {"case 1: while (x) y; }", StretchPassable, TokenCloseBrace, true},      // loops count passes
        {"case 1: do ; while (0); }", StretchPassable, TokenCloseBrace, true},
        {"case 1: a; case 2: int y; }", Both, TokenKeywordCase, false},          // not from the next label
        {"case 1: int y; }", 0, TokenCloseBrace, false},                         // a declaration
        {"case 1: t y; }", 0, TokenCloseBrace, false},                           // a typedef name's
        {"case 1: a;\n#if 1\nb;\n#endif\n}", 0, TokenCloseBrace, false},         // a directive
        {"case 1: a;", 0, TokenEndOfSource, false},                              // no stop
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Text);
        ParserCursor label = AtFirstLabel(c.Text);
        Stretch stretch = StretchAt(label.Pos, ToNextLabel);
        EXPECT_EQ(stretch.Flags, c.Flags);
        if (c.Flags != 0) {
            EXPECT_EQ(label.Pos[LABEL_TOKEN_BYTES + stretch.Length], c.Stop);
        }

        Stretch toEnd = StretchAt(label.Pos, ToBlockEnd);
        EXPECT_EQ(toEnd.Flags, c.EndPassable ? StretchPassable : 0);
        if (c.EndPassable) {
            EXPECT_EQ(label.Pos[LABEL_TOKEN_BYTES + toEnd.Length], TokenCloseBrace);
        }

        // Passing the rest of the block from the label, as after a break.
        ParserCursor passed = label;
        EXPECT_EQ(PassBlockStatements(&passed, false), c.EndPassable);
        ExpectReadTo(label, passed);
        if (c.EndPassable) {
            EXPECT_EQ(GetToken(&passed, nullptr, true), TokenCloseBrace);
        }

        // A search that did not match the label, standing behind its ':', goes on to the stop
        // and reads it when it is a case.
        ParserCursor searched = label;
        bool isCase = GetToken(&searched, nullptr, true) == TokenKeywordCase;
        CursorPlace labelEnd = CursorPlaceOf(&searched);
        while (GetToken(&searched, nullptr, true) != TokenColon) {
        }
        ParserCursor behindColon = searched;
        bool searchable = isCase && (c.Flags & StretchSearchable) != 0;
        bool atNextCase = isCase && PassToNextCase(&searched, labelEnd);
        EXPECT_EQ(atNextCase, searchable && c.Stop == TokenKeywordCase);
        EXPECT_EQ(searched.Pos != behindColon.Pos, searchable);
        ExpectReadTo(behindColon, searched);
        if (searchable && !atNextCase) {
            EXPECT_EQ(GetToken(&searched, nullptr, false), c.Stop);
        }
    }
}

TEST_F(LabelStretchTest, LabelsNestedTooDeepForARecordAreScanned) {
    std::string text = "a; ";
    for (int i = 0; i < 70; i++)
        text += "{";
    text += "\ncase 1: x;\n }";
    for (int i = 0; i < 69; i++)
        text += "}";
    text += " b";
    ParserCursor label = AtFirstLabel(text.c_str());
    EXPECT_EQ(StretchAt(label.Pos, ToNextLabel).Flags, 0);
    ParserCursor passed = label;
    EXPECT_TRUE(PassBlockStatements(&passed, false));
    ExpectReadTo(label, passed);
    EXPECT_EQ(passed.Line, 3);
}

TEST_F(LabelStretchTest, ACopyKeepsOnlyTheRecordsWhoseStopItHolds) {
    ParserCursor start = CursorOver("case 1: a; case 2: b; }");
    ParserCursor secondLabel = start, end = start;
    GetToken(&secondLabel, nullptr, true);
    while (GetToken(&secondLabel, nullptr, false) != TokenKeywordCase)
        GetToken(&secondLabel, nullptr, true);
    while (PeekRawToken(&end) != TokenEndOfSource)
        GetRawToken(&end, nullptr, true);

    unsigned char *upToStop = CopyTokens(&start, &secondLabel);
    EXPECT_EQ(StretchAt(upToStop, ToNextLabel).Flags, 0);
    unsigned char *whole = CopyTokens(&start, &end);
    EXPECT_EQ(StretchAt(whole, ToNextLabel).Flags, StretchPassable | StretchSearchable);
    Stretch second = StretchAt(whole + (secondLabel.Pos - start.Pos), ToNextLabel);
    EXPECT_EQ(second.Flags, StretchPassable | StretchSearchable);
    HeapFree(upToStop);
    HeapFree(whole);
}

TEST_F(LabelStretchTest, TheRestOfABlockIsOneJumpWhereTheScanPassesIt) {
    struct Case {
        const char *Text;  // a block from the first '{'
        bool Passable;     // its record
    };
    const Case cases[] = {
        {"{ a = 1;\n b(2);\n}", true},
        {"{ if (x) { y; } else {\n z; }\n while (c) { d; }\n\n }", true},
        {"{ switch (v) { case 1: a; break; default: b; }\n c; }", true},
        {"{ a;\n\n\n}", true},                    // only line ends before the '}'
        {"{}", true},
        {"{ {\n} }", true},
        {"{ a; int y; b; }", false},                // a declaration: the scan passes what follows
        {"{ a; t y; b; }", false},                  // a typedef name's
        {"{ a;\n#if 1\nb;\n#endif\n c; }", false},  // a directive
        {"{ a; {", false},                          // no '}'
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Text);
        ParserCursor reader = CursorOver(c.Text);
        reader.ReadBefore = true;
        ASSERT_EQ(GetToken(&reader, nullptr, true), TokenOpenBrace);
        CursorPlace blockStart = CursorPlaceOf(&reader);
        EXPECT_EQ(StretchAt(blockStart.Pos - BRACE_TOKEN_BYTES, ToBlockEnd).Flags, c.Passable ? StretchPassable : 0);
        // From every place in the block outside its nested blocks, as at a statement's start.
        for (int depth = 0; PeekRawToken(&reader) != TokenEndOfSource;) {
            if (depth == 0) {
                ParserCursor jumped = reader, scanned = reader;
                bool passed = PassBlockStatements(&scanned, false);
                EXPECT_EQ(PassRestOfBlock(&jumped, blockStart), passed);
                EXPECT_EQ(jumped.Pos, scanned.Pos);
                EXPECT_EQ(jumped.Line, scanned.Line);
                EXPECT_EQ(jumped.Column, scanned.Column);
                if (passed) {
                    ExpectReadTo(reader, jumped);
                }
            }
            TokenCode token = GetRawToken(&reader, nullptr, true);
            depth += token == TokenOpenBrace ? 1 : token == TokenCloseBrace ? -1 : 0;
            if (depth < 0)
                break;
        }
    }
}

TEST_F(LabelStretchTest, TheScanPassesNestedBlocksByTheirRecords) {
    // The inner blocks' records hold though the outer one's does not (the declaration).
    const char *text = "int y;\n{ a;\n { b;\n { c; }\n }\n d; }";
    ParserCursor scanned = CursorOver(text);
    scanned.ReadBefore = true;
    while (GetToken(&scanned, nullptr, true) != TokenSemicolon) {
    }
    ParserCursor reader = scanned;
    unsigned char *outer = PassLineEnds(&scanned);
    ASSERT_EQ(outer[0], TokenOpenBrace);
    EXPECT_EQ(StretchAt(outer, ToBlockEnd).Flags, StretchPassable);
    GetToken(&scanned, nullptr, true);
    EXPECT_TRUE(PassBlockStatements(&scanned, false));
    ExpectReadTo(reader, scanned);
    EXPECT_EQ(scanned.Line, 6);
    EXPECT_EQ(GetToken(&scanned, nullptr, true), TokenCloseBrace);
    EXPECT_EQ(PeekRawToken(&scanned), TokenEndOfSource);
}

TEST_F(LabelStretchTest, ACopyKeepsOnlyTheBraceRecordsWhoseStopItHolds) {
    ParserCursor start = CursorOver("{ a; { b; } c; }");
    ParserCursor end = start, beforeLast = start;
    for (; PeekRawToken(&end) != TokenEndOfSource; GetRawToken(&end, nullptr, true))
        if (PeekRawToken(&end) == TokenCloseBrace)
            beforeLast = end;
    unsigned char *copy = CopyTokens(&start, &beforeLast);  // up to the outer '}', without it
    EXPECT_EQ(StretchAt(copy, ToBlockEnd).Flags, 0);
    const unsigned char *inner = copy + BRACE_TOKEN_BYTES;
    while (inner[0] != TokenOpenBrace)
        inner += TokenWidthOfOrdinary(inner[0]);
    EXPECT_EQ(StretchAt(inner, ToBlockEnd).Flags, StretchPassable);
    HeapFree(copy);
}

TEST_F(LabelStretchTest, AnIfsStatementIsPassedAndLookedPastAsTheScanAndTheReaderDo) {
    struct Case {
        const char *Text;  // from an if
        bool Recorded;     // its statement
        bool After;        // the token after the statement, an ordinary one other than else
    };
    const Case cases[] = {
        {"if (x)\n y = 1;\n\n z;", true, true},
        {"if ((a) && f(b,\n c)) return n;\n }", true, true},
        {"if (x) y = 1;\n else z;", true, false},
        {"if (x) { a;\n { b; } }\n c;", true, true},
        {"if (x)\n {\n} else { c; }", true, false},
        {"if (x) y;\n#if 1\nz;\n#endif\n", true, false},  // a directive next
        {"if (x) y;", true, false},                         // the end of the text next
        {"if (x) T = 1; c;", true, true},                   // a typedef name where it runs
        {"if (x) { int y; } c;", false, false},             // a declaration
        {"if (x) t y; c;", false, false},                   // a typedef name's
        {"if (x) lbl: y; c;", false, false},                // a label
        {"if (x) while (y) z; c;", false, false},           // a compound statement
        {"if (x) if (y) z; c;", false, false},
        {"if (x) y", false, false},                         // no ';'
    };
    bool (*namesType)(SharedString) = [](SharedString name) { return std::strcmp(name, "T") == 0; };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Text);
        ParserCursor cursor = CursorOver(c.Text);
        cursor.ReadBefore = true;
        ASSERT_EQ(GetToken(&cursor, nullptr, true), TokenKeywordIf);
        const unsigned char *ifEnd = cursor.Pos;
        for (int depth = 0; GetToken(&cursor, nullptr, true) != TokenCloseParen || --depth > 0;)
            depth += cursor.Pos[-2] == TokenOpenParen;
        EXPECT_EQ(StretchAt(ifEnd - IF_TOKEN_BYTES, ToStatementEnd).Flags & StretchPassable, c.Recorded);
        ParserCursor jumped = cursor, scanned = cursor;
        bool passed = PassSkippedStatement(&scanned, namesType);
        EXPECT_EQ(PassIfStatement(&jumped, ifEnd, namesType), passed);
        EXPECT_EQ(jumped.Pos, scanned.Pos);
        EXPECT_EQ(jumped.Line, scanned.Line);
        EXPECT_EQ(jumped.Column, scanned.Column);
        if (!passed)
            continue;
        ParserCursor looked = scanned, peeked = scanned;
        EXPECT_EQ(LookPastIfStatement(&looked, ifEnd), c.After);
        TokenCode next = GetToken(&peeked, nullptr, false);
        if (c.After) {
            EXPECT_NE(next, TokenKeywordElse);
            EXPECT_EQ(looked.Pos, peeked.Pos);
            EXPECT_EQ(looked.Line, peeked.Line);
            EXPECT_EQ(looked.Column, peeked.Column);
        }
    }
}

TEST_F(LabelStretchTest, ASkippedElseIfChainIsPassedWhereReadingWouldLeaveIt) {
    struct Case {
        const char *Text;  // a statement skipped whole, then "z;"
        bool Passed;
        bool LooksAtNext;  // the pass ends looking at the token after the chain, as the reader's look for an else does
    };
    const Case cases[] = {
        {"if (a) b;\n else if (c &&\n d) e;\n else f;\n z;", true, false},
        {"if (a) b; else if (c) { d;\n }\n\n z;", true, true},
        {"if (a) b; else if (c) d; else if (e) { f; } else { g;\n } z;", true, false},
        {"if (a)\n b;\n z;", true, true},
        {"if (a) b; else if (c) T x; else d; z;", false, false},          // a typedef name's declaration
        {"if (a) b; else if (sizeof(int)) d; else e; z;", false, false},  // a type word in a condition
        {"if (a) b; else if (c) while (d) e; z;", false, false},          // a compound statement
        {"if (a) b; else if (c) d;\n#if 1\nz;\n#endif\n", false, false},  // a directive next
        {"if (a) b; else lbl: c; z;", false, false},                      // a label
    };
    bool (*namesType)(SharedString) = [](SharedString name) { return std::strcmp(name, "T") == 0; };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Text);
        ParserCursor cursor = CursorOver(c.Text);
        cursor.ReadBefore = true;
        ParserCursor passed = cursor;
        ASSERT_EQ(PassSkippedStatement(&passed, namesType), c.Passed);
        if (!c.Passed) {
            EXPECT_EQ(passed.Pos, cursor.Pos);
            continue;
        }
        EXPECT_EQ(PastLineEnds(passed.Pos)[0], TokenIdentifier);  // z
        if (!c.LooksAtNext) {
            ExpectReadTo(cursor, passed);
            continue;
        }
        ASSERT_EQ(passed.Pos[0], TokenIdentifier);
        while (PassToNextToken(&cursor) != passed.Pos)
            GetToken(&cursor, nullptr, true);
        GetToken(&cursor, nullptr, false);
        EXPECT_EQ(cursor.Line, passed.Line);
        EXPECT_EQ(cursor.Column, passed.Column);
    }
}

TEST_F(LabelStretchTest, AReturnIsTakenForAnIfsStatementOnlyWhereNoElseFollowsIt) {
    struct Case {
        const char *Text;  // from an if
        bool Return;       // its statement is a return with no else behind it
    };
    const Case cases[] = {
        {"if (x)\n\n return n;\n y;", true},
        {"if (f(a, (b))) return;\n }", true},
        {"if (x) return 1;\n else y;", false},
        {"if (x) return 1;", false},  // the end of the text next
        {"if (x) return 1;\n#if 1\n}\n#endif\n", false},
        {"if (x) y = 1; return 2;", false},
        {"if (x) { return 1; } y;", false},
        {"if (x) return 1\n }", false},  // no ';'
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Text);
        ParserCursor cursor = CursorOver(c.Text);
        ASSERT_EQ(GetToken(&cursor, nullptr, true), TokenKeywordIf);
        const unsigned char *ifEnd = cursor.Pos;
        for (int depth = 0; GetToken(&cursor, nullptr, true) != TokenCloseParen || --depth > 0;)
            depth += cursor.Pos[-2] == TokenOpenParen;
        unsigned char *found = ReturnOfIfStatement(&cursor, ifEnd);
        ASSERT_EQ(found != nullptr, c.Return);
        if (found != nullptr) {
            ParserCursor reader = cursor;
            EXPECT_EQ(PassToNextToken(&reader), found);
            EXPECT_EQ(LineAt(&cursor, found), reader.Line);
        }
    }
    // A return where the reader stands, but not where the if's statement begins.
    ParserCursor cursor = CursorOver("if (x) y = 1; return 2;");
    ASSERT_EQ(GetToken(&cursor, nullptr, true), TokenKeywordIf);
    const unsigned char *ifEnd = cursor.Pos;
    while (GetToken(&cursor, nullptr, true) != TokenSemicolon) {
    }
    EXPECT_EQ(ReturnOfIfStatement(&cursor, ifEnd), nullptr);
}

TEST_F(LabelStretchTest, ACopyKeepsOnlyTheIfRecordsWhoseStopItHolds) {
    ParserCursor start = CursorOver("if (x) a; b; }");
    ParserCursor behindStatement = start, end = start;
    while (GetToken(&behindStatement, nullptr, true) != TokenSemicolon) {
    }
    while (PeekRawToken(&end) != TokenEndOfSource)
        GetRawToken(&end, nullptr, true);
    unsigned char *upToStop = CopyTokens(&start, &behindStatement);
    EXPECT_EQ(StretchAt(upToStop, ToStatementEnd).Flags, 0);
    EXPECT_EQ(StretchAt(upToStop, ToTokenAfter).Flags, 0);
    unsigned char *whole = CopyTokens(&start, &end);
    EXPECT_EQ(StretchAt(whole, ToStatementEnd).Flags, StretchPassable | StretchNamed);
    EXPECT_EQ(StretchAt(whole, ToTokenAfter).Flags, StretchPassable);
    HeapFree(upToStop);
    HeapFree(whole);
}

}  // namespace
