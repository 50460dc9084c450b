// Shared set-up for the type and variable unit tests: the subsystems they stand on, started in
// the interpreter's order, console output captured, and small helpers that tokenise a text
// into a cursor and run code that must end in an error report.
#pragma once
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "core/pool.h"
#include "core/shared_strings.h"
#include "driver/errors.h"
#include "driver/platform.h"
#include "lexer/token_stream.h"
#include "lexer/tokenise.h"
#include "types/types.h"
#include "types/variables.h"

class TypesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PoolInit(1 << 16));
        InternTableInit();
        VariablesInit();
        ReservedWordsInit();
        InitialiseTypes();
        std::strcpy(StructNameTemplate, "^s0000");
        std::strcpy(EnumNameTemplate, "^e0000");
        capture = std::tmpfile();
        ASSERT_NE(capture, nullptr);
        ConsoleStream = capture;
    }
    void TearDown() override {
        ConsoleStream = stdout;
        std::fclose(capture);
        while (TopFrame != nullptr) {
            ParserCursor scratch{};
            FramePop(&scratch);
        }
        for (unsigned char *tokens : tokenBuffers)
            HeapFree(tokens);
        VariablesCleanup();
        ReleaseTypes();
        InternTableFree();
        PoolCleanup();
    }

    // A cursor over the tokens of a text (file "t.c"), in run mode.
    ParserCursor CursorOver(const char *text) {
        int bytes = 0;
        SharedString file = InternString("t.c");
        unsigned char *tokens = Tokenise(file, text, static_cast<int>(std::strlen(text)), &bytes);
        tokenBuffers.push_back(tokens);
        ParserCursor cursor{};
        CursorInit(&cursor, text, tokens, file, true);
        return cursor;
    }

    // A cursor that only marks a place: what definitions record.
    static ParserCursor PlaceCursor(const char *file, int line, int column) {
        ParserCursor cursor{};
        cursor.FileName = InternString(file);
        cursor.Line = static_cast<int16_t>(line);
        cursor.Column = static_cast<int16_t>(column);
        return cursor;
    }

    // Runs code that must report an error; returns the report's last line (the message with
    // its "file:line: " prefix), or a note when the code returned normally.
    template <class Code>
    std::string ReportOf(Code code) {
        long start = std::ftell(capture);
        try {
            code();
            return "(no report)";
        } catch (const ExitPoint &) {
        }
        std::fflush(capture);
        std::fseek(capture, start, SEEK_SET);
        std::string text;
        for (int ch; (ch = std::fgetc(capture)) != EOF;)
            text += static_cast<char>(ch);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        size_t lineStart = text.rfind('\n');
        return lineStart == std::string::npos ? text : text.substr(lineStart + 1);
    }

    FILE *capture = nullptr;
    std::vector<unsigned char *> tokenBuffers;
};
