// The one table of the operators' precedence, by token code: the level each token has where it
// stands before a value (prefix), after one (postfix) and between two (infix), and its text for
// reports. Every reader of expressions takes its levels from here. Higher binds tighter; the
// assignment operators group to the right, every other infix operator to the left.
#pragma once
#include <cstdint>
#include <iterator>
#include "lexer/tokens.h"

struct OperatorLevels {
    uint8_t PrefixLevel;   // 0: cannot stand where a value is expected
    uint8_t PostfixLevel;  // 0: cannot follow a value as a postfix operator
    uint8_t InfixLevel;    // 0: cannot stand between two values
    const char *Text;
};

// Indexed by token code; the comma has no level: it always ends an expression.
inline constexpr OperatorLevels OperatorTable[] = {
    {0, 0, 0, "none"}, {0, 0, 0, ","},   {0, 0, 2, "="},   {0, 0, 2, "+="},  {0, 0, 2, "-="},
    {0, 0, 2, "*="},   {0, 0, 2, "/="},  {0, 0, 2, "%="},  {0, 0, 2, "<<="}, {0, 0, 2, ">>="},
    {0, 0, 2, "&="},   {0, 0, 2, "|="},  {0, 0, 2, "^="},  {0, 0, 3, "?"},   {0, 0, 3, ":"},
    {0, 0, 4, "||"},   {0, 0, 5, "&&"},  {0, 0, 6, "|"},   {0, 0, 7, "^"},   {14, 0, 8, "&"},
    {0, 0, 9, "=="},   {0, 0, 9, "!="},  {0, 0, 10, "<"},  {0, 0, 10, ">"},  {0, 0, 10, "<="},
    {0, 0, 10, ">="},  {0, 0, 11, "<<"}, {0, 0, 11, ">>"}, {14, 0, 12, "+"}, {14, 0, 12, "-"},
    {14, 0, 13, "*"},  {0, 0, 13, "/"},  {0, 0, 13, "%"},  {14, 15, 0, "++"}, {14, 15, 0, "--"},
    {14, 0, 0, "!"},   {14, 0, 0, "~"},  {14, 0, 0, "sizeof"}, {14, 0, 0, "cast"}, {0, 0, 15, "["},
    {0, 15, 0, "]"},   {0, 0, 15, "."},  {0, 0, 15, "->"}, {15, 0, 0, "("},  {0, 15, 0, ")"},
};
static_assert(std::size(OperatorTable) == TokenCloseParen + 1);

// The precedence level of an infix operator outside brackets.
constexpr int InfixLevelOf(TokenCode token) { return OperatorTable[token].InfixLevel; }
// The operator's text as written ("->", "+=", ...), for reports.
constexpr const char *OperatorText(TokenCode token) { return token <= TokenCloseParen ? OperatorTable[token].Text : ""; }

inline constexpr int AssignmentLevel = OperatorTable[TokenAssign].InfixLevel;

// The infix operators that only compute, from "||" to "%": one run of token codes.
constexpr bool IsChainOperator(TokenCode token) { return token >= TokenLogicalOr && token <= TokenPercent; }
inline constexpr int LowestLevel = OperatorTable[TokenLogicalOr].InfixLevel;
inline constexpr int HighestChainLevel = OperatorTable[TokenPercent].InfixLevel;

// Indexed by any token code: its infix level where it only computes, 0 for every other token, so
// that a reader stops at a token of lower level without testing its class first.
struct ChainLevelTable {
    uint8_t Levels[256];
};
constexpr ChainLevelTable MakeChainLevelTable() {
    ChainLevelTable table{};
    for (int code = TokenLogicalOr; code <= TokenPercent; code++)
        table.Levels[code] = OperatorTable[code].InfixLevel;
    return table;
}
inline constexpr ChainLevelTable ChainLevels = MakeChainLevelTable();
constexpr int LevelOf(TokenCode token) { return ChainLevels.Levels[token]; }
