// Shared set-up of the unit tests that stand on the interpreter's subsystems: they are started
// in the interpreter's order, console output goes to a capture file, texts are tokenised into
// cursors (buffers freed at the end of the test), and code that must fail runs to its report.
#pragma once
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "core/pool.h"
#include "core/shared_strings.h"
#include "core/report.h"
#include "driver/platform.h"
#include "lexer/token_stream.h"
#include "lexer/tokenise.h"
#include "types/types.h"
#include "types/variables.h"

class InterpreterFixture : public ::testing::Test {
protected:
    // Everything below the parser, over an interpreter stack of the given size.
    void StartSubsystems(int poolSize) {
        ASSERT_TRUE(PoolInit(poolSize));
        InternTableInit();
        VariablesInit();
        ReservedWordsInit();
        InitialiseTypes();
        StartCapture();
    }
    void StopSubsystems() {
        StopCapture();
        while (TopFrame != nullptr) {
            ParserCursor scratch{};
            FramePop(&scratch);
        }
        FreeTokenBuffers();
        VariablesCleanup();
        ReleaseTypes();
        InternTableFree();
        PoolCleanup();
    }
    void StartCapture() {
        capture = std::tmpfile();
        ASSERT_NE(capture, nullptr);
        ConsoleStream = capture;
    }
    void StopCapture() {
        ConsoleStream = stdout;
        std::fclose(capture);
        capture = nullptr;
    }
    void FreeTokenBuffers() {
        for (unsigned char *tokens : tokenBuffers)
            HeapFree(tokens);
        tokenBuffers.clear();
    }

    // The token buffer of a text; freed at the end of the test.
    unsigned char *TokensOf(const std::string &text, int *byteCount = nullptr, const char *fileName = "t.c") {
        unsigned char *tokens = Tokenise(InternString(fileName), text.data(), static_cast<int>(text.size()), byteCount);
        tokenBuffers.push_back(tokens);
        return tokens;
    }
    // A run-mode cursor over the tokens of a text.
    ParserCursor CursorOver(const char *text, const char *fileName = "t.c") {
        ParserCursor cursor{};
        CursorInit(&cursor, text, TokensOf(text, nullptr, fileName), InternString(fileName), true);
        return cursor;
    }

    // The whole report (source line, caret line, message) of code that must fail; "" when the
    // code returned normally.
    template <class Code>
    std::string ReportOf(Code code) {
        long start = std::ftell(capture);
        try {
            code();
            return "";
        } catch (const ExitPoint &) {
        }
        std::fflush(capture);
        std::fseek(capture, start, SEEK_SET);
        std::string text;
        for (int ch; (ch = std::fgetc(capture)) != EOF;)
            text += static_cast<char>(ch);
        return text;
    }
    // The last line of that report: the message with its "file:line: " prefix.
    template <class Code>
    std::string MessageOf(Code code) {
        std::string report = ReportOf(code);
        if (!report.empty() && report.back() == '\n')
            report.pop_back();
        size_t lineStart = report.rfind('\n');
        return lineStart == std::string::npos ? report : report.substr(lineStart + 1);
    }

    FILE *capture = nullptr;
    std::vector<unsigned char *> tokenBuffers;
};
