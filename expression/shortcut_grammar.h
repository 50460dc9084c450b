// What the shortcut readers (shortcut.cpp, shortcut_simple.cpp) know of the grammar: the
// tokens that end an expression and follow an operand; the precedence is operator_table.h's.
#pragma once
#include <cstdint>
#include "expression/operator_table.h"
#include "lexer/tokens.h"

struct ValueCell;

// Passes the line ends at pos, counting them into *line; the position after them.
inline unsigned char *PassLineEndsAt(unsigned char *pos, int32_t *line) {
    while (pos[0] == TokenEndOfLine) {
        (*line)++;
        pos += 2;
    }
    return pos;
}

// The tokens of the postfix operators that reach into a value: an index, "." and "->".
inline bool IsPostfixStart(TokenCode token) {
    return token == TokenOpenSquare || token == TokenDot || token == TokenArrow;
}

// By token code, what the readers ask after every operand: whether it ends an expression read
// from its start with no bracket or conditional open, and whether it may follow an operand of a
// chain (an operator that only computes, or an end). One load each, from one table, so that a
// reader that asks both keeps one address for them.
struct OperandFollowerTable {
    uint8_t Flags[256];
};
constexpr uint8_t EndsFlag = 1;
constexpr uint8_t FollowsFlag = 2;
constexpr OperandFollowerTable MakeOperandFollowerTable() {
    OperandFollowerTable table{};
    constexpr TokenCode ends[] = {TokenSemicolon, TokenComma, TokenCloseParen, TokenCloseSquare, TokenColon};
    for (TokenCode token : ends)
        table.Flags[token] = EndsFlag | FollowsFlag;
    for (int code = TokenLogicalOr; code <= TokenPercent; code++)
        table.Flags[code] = FollowsFlag;
    return table;
}
inline constexpr OperandFollowerTable OperandFollowers = MakeOperandFollowerTable();
constexpr bool EndsExpression(TokenCode token) { return (OperandFollowers.Flags[token] & EndsFlag) != 0; }
constexpr bool FollowsOperand(unsigned char token) { return (OperandFollowers.Flags[token] & FollowsFlag) != 0; }

// The literal of a macro without parameters whose body is one number literal (int, char or
// floating): its token code and inline value bytes; false for any other macro.
bool LiteralMacroBody(ValueCell *macro, TokenCode *token, const unsigned char **value);
