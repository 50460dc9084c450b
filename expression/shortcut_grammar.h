// What the shortcut readers (shortcut.cpp, shortcut_simple.cpp) know of the grammar: the
// operators that only compute, with the general reader's precedence, and the tokens that end an
// expression.
#pragma once
#include <cstdint>
#include "lexer/tokens.h"

struct ValueCell;

// Indexed by token code from TokenLogicalOr to TokenPercent: the precedence of each operator
// that only computes (the same order as the general reader's table).
inline constexpr uint8_t ChainLevel[] = {4, 5, 6, 7, 8, 9, 9, 10, 10, 10, 10, 11, 11, 12, 12, 13, 13, 13};
static_assert(sizeof ChainLevel == TokenPercent - TokenLogicalOr + 1);
inline constexpr int LowestLevel = 4;

constexpr bool IsChainOperator(TokenCode token) { return token >= TokenLogicalOr && token <= TokenPercent; }

// Indexed by any token code: its precedence where it only computes, 0 for every other token, so
// that a chain reader stops at a token of lower level without testing its class first.
struct ChainLevelTable {
    uint8_t Levels[256];
};
constexpr ChainLevelTable MakeChainLevelTable() {
    ChainLevelTable table{};
    for (int code = TokenLogicalOr; code <= TokenPercent; code++)
        table.Levels[code] = ChainLevel[code - TokenLogicalOr];
    return table;
}
inline constexpr ChainLevelTable ChainLevels = MakeChainLevelTable();
inline int LevelOf(TokenCode token) { return ChainLevels.Levels[token]; }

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
