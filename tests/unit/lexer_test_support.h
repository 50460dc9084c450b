// Shared parts of the lexer unit tests: a token-buffer dump compared with expected strings,
// e.g. "Identifier(x) Assign CharLiteral(10) Semicolon EndOfSource", over the common fixture.
#pragma once
#include <cstdio>
#include <string>
#include <vector>
#include "core/data_access.h"
#include "core/shared_strings.h"
#include "lexer/tokenise.h"
#include "interpreter_fixture.h"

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
        if (TokenHasValue(token))
            dump += "(" + DumpValue(token, pos + 2) + ")";
        if (withColumns)
            dump += "@" + std::to_string(pos[1]);
        if (token == TokenEndOfSource || token == TokenEndOfFunction)
            return dump;
        pos += 2 + TokenValueSize(token);
    }
}

struct DumpCase {
    const char *Text;
    const char *Expected;
};

class LexerFixture : public InterpreterFixture {
protected:
    void SetUp() override { StartSubsystems(1 << 20); }
    void TearDown() override { StopSubsystems(); }

    std::string Dump(const std::string &text, bool withColumns = false) {
        return DumpTokens(TokensOf(text), withColumns);
    }
    void ExpectDumps(const std::vector<DumpCase> &cases) {
        for (const DumpCase &c : cases)
            EXPECT_EQ(Dump(c.Text), c.Expected) << "text: " << c.Text;
    }
};
