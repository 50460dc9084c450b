// Shared set-up for the lexer unit tests: the subsystems the lexer stands on, started in the
// interpreter's order, console output captured, and a token-buffer dump compared with expected
// strings, e.g. "Identifier(x) Assign CharLiteral(10) Semicolon EndOfSource".
#pragma once
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "core/data_access.h"
#include "core/pool.h"
#include "core/shared_strings.h"
#include "driver/errors.h"
#include "driver/platform.h"
#include "lexer/token_stream.h"
#include "lexer/tokenise.h"
#include "types/types.h"
#include "types/variables.h"

// One token's value as the dump shows it.
inline std::string DumpValue(TokenCode token, const unsigned char *value) {
    char text[64];
    switch (token) {
    case TokenIdentifier: return LoadValue<SharedString>(value);
    case TokenIntegerLiteral: return std::to_string(LoadInt(value));
    case TokenCharLiteral: return std::to_string(value[0]);
    case TokenFloatLiteral: std::snprintf(text, sizeof text, "%.17g", LoadValue<double>(value)); return text;
    case TokenStringLiteral: {
        SharedString string = LoadValue<SharedString>(value);
        std::string quoted = "\"";
        for (int i = 0; i < SharedStringLength(string); i++) {
            auto c = static_cast<unsigned char>(string[i]);
            if (c >= ' ' && c < 127) {
                quoted += static_cast<char>(c);
            } else {
                std::snprintf(text, sizeof text, "\\x%02x", c);
                quoted += text;
            }
        }
        return quoted + "\"";
    }
    default: return "";
    }
}

// The tokens of a buffer up to and including its TokenEndOfSource or TokenEndOfFunction, as
// "Name" or "Name(value)", with "@column" behind each when asked for.
inline std::string DumpTokens(const unsigned char *tokens, bool withColumns = false) {
    std::string dump;
    for (const unsigned char *pos = tokens;;) {
        auto token = static_cast<TokenCode>(pos[0]);
        if (!dump.empty())
            dump += ' ';
        dump += TokenName(token);
        int size = TokenValueSize(token);
        if (size > 0)
            dump += "(" + DumpValue(token, pos + 2) + ")";
        if (withColumns)
            dump += "@" + std::to_string(pos[1]);
        if (token == TokenEndOfSource || token == TokenEndOfFunction)
            return dump;
        pos += 2 + size;
    }
}

struct DumpCase {
    const char *Text;
    const char *Expected;
};

class LexerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PoolInit(1 << 20));
        InternTableInit();
        VariablesInit();
        ReservedWordsInit();
        InitialiseTypes();
        capture = std::tmpfile();
        ASSERT_NE(capture, nullptr);
        ConsoleStream = capture;
    }
    void TearDown() override {
        ConsoleStream = stdout;
        std::fclose(capture);
        for (unsigned char *tokens : tokenBuffers)
            HeapFree(tokens);
        VariablesCleanup();
        ReleaseTypes();
        InternTableFree();
        PoolCleanup();
    }

    // The token buffer of a text under the file name "t.c"; freed at the end of the test.
    unsigned char *TokensOf(const std::string &text, int *byteCount = nullptr, const char *fileName = "t.c") {
        unsigned char *tokens =
            Tokenise(InternString(fileName), text.data(), static_cast<int>(text.size()), byteCount);
        tokenBuffers.push_back(tokens);
        return tokens;
    }
    std::string Dump(const std::string &text, bool withColumns = false) {
        return DumpTokens(TokensOf(text), withColumns);
    }
    void ExpectDumps(const std::vector<DumpCase> &cases) {
        for (const DumpCase &c : cases)
            EXPECT_EQ(Dump(c.Text), c.Expected) << "text: " << c.Text;
    }

    // A run-mode cursor over the tokens of a text.
    ParserCursor CursorOver(const char *text) {
        ParserCursor cursor{};
        CursorInit(&cursor, text, TokensOf(text), InternString("t.c"), true);
        return cursor;
    }

    // Runs code that must end in an error report; returns the whole report, or a note when the
    // code returned normally.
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
        return text;
    }
    // The last line of a report: the message with its "file:line: " prefix.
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
