// The token codes. The numbering is fixed: the operator table is indexed by codes 0 to 44,
// declaration dispatch tests the range of type words, the tokens with inline bytes stand
// together (45 to 53) for the readers' width computation, and token buffers store the number.
#pragma once
#include <cstdint>

// The tokeniser records in each case and default token where the next label of its block (or
// the block's '}') and the block's '}' are and what lies between, in each '{' the same of its
// '}', and in each "if" where its condition, its statement and the token after that stand:
// lexer/label_stretch.h.
constexpr int LABEL_RECORD_BYTES = 16;
constexpr int BRACE_RECORD_BYTES = 8;
constexpr int IF_RECORD_BYTES = 24;

// X(name, inline bytes in a token buffer: a value, or the stretch record of a label or a '{')
#define TARVO_TOKEN_LIST(X)                                                                        \
    X(TokenNone, 0) X(TokenComma, 0) X(TokenAssign, 0) X(TokenPlusAssign, 0)                       \
    X(TokenMinusAssign, 0) X(TokenStarAssign, 0) X(TokenSlashAssign, 0) X(TokenPercentAssign, 0)   \
    X(TokenShiftLeftAssign, 0) X(TokenShiftRightAssign, 0) X(TokenAmpersandAssign, 0)              \
    X(TokenBarAssign, 0) X(TokenCaretAssign, 0) X(TokenQuestion, 0) X(TokenColon, 0)               \
    X(TokenLogicalOr, 0) X(TokenLogicalAnd, 0) X(TokenBar, 0) X(TokenCaret, 0)                     \
    X(TokenAmpersand, 0) X(TokenEqualEqual, 0) X(TokenNotEqual, 0) X(TokenLess, 0)                 \
    X(TokenGreater, 0) X(TokenLessEqual, 0) X(TokenGreaterEqual, 0) X(TokenShiftLeft, 0)           \
    X(TokenShiftRight, 0) X(TokenPlus, 0) X(TokenMinus, 0) X(TokenStar, 0) X(TokenSlash, 0)        \
    X(TokenPercent, 0) X(TokenPlusPlus, 0) X(TokenMinusMinus, 0) X(TokenNot, 0) X(TokenTilde, 0)   \
    X(TokenSizeof, 0) X(TokenCast, 0) X(TokenOpenSquare, 0) X(TokenCloseSquare, 0) X(TokenDot, 0)  \
    X(TokenArrow, 0) X(TokenOpenParen, 0) X(TokenCloseParen, 0)                                    \
    X(TokenIdentifier, sizeof(void *)) X(TokenIntegerLiteral, 4) X(TokenFloatLiteral, 8)           \
    X(TokenStringLiteral, sizeof(void *)) X(TokenCharLiteral, 1)                                   \
    X(TokenKeywordCase, LABEL_RECORD_BYTES) X(TokenKeywordDefault, LABEL_RECORD_BYTES)             \
    X(TokenOpenBrace, BRACE_RECORD_BYTES) X(TokenKeywordIf, IF_RECORD_BYTES)                        \
    X(TokenKeywordInt, 0) X(TokenKeywordChar, 0) X(TokenKeywordFloat, 0) X(TokenKeywordDouble, 0)  \
    X(TokenKeywordVoid, 0) X(TokenKeywordEnum, 0) X(TokenKeywordLong, 0) X(TokenKeywordSigned, 0)  \
    X(TokenKeywordShort, 0) X(TokenKeywordStatic, 0) X(TokenKeywordAuto, 0)                        \
    X(TokenKeywordRegister, 0) X(TokenKeywordExtern, 0) X(TokenKeywordStruct, 0)                   \
    X(TokenKeywordUnion, 0) X(TokenKeywordUnsigned, 0) X(TokenKeywordTypedef, 0)                   \
    X(TokenKeywordContinue, 0) X(TokenKeywordDo, 0) X(TokenKeywordElse, 0) X(TokenKeywordFor, 0)   \
    X(TokenKeywordGoto, 0) X(TokenCloseBrace, 0) X(TokenKeywordWhile, 0) X(TokenKeywordBreak, 0)   \
    X(TokenKeywordSwitch, 0) X(TokenSemicolon, 0) X(TokenEllipsis, 0)                              \
    X(TokenKeywordReturn, 0) X(TokenDirectiveDefine, 0) X(TokenDirectiveInclude, 0)                \
    X(TokenDirectiveIf, 0) X(TokenDirectiveIfdef, 0) X(TokenDirectiveIfndef, 0)                    \
    X(TokenDirectiveElse, 0) X(TokenDirectiveEndif, 0) X(TokenKeywordNew, 0)                       \
    X(TokenKeywordDelete, 0) X(TokenMacroOpenParen, 0) X(TokenEndOfSource, 0)                      \
    X(TokenEndOfLine, 0) X(TokenEndOfFunction, 0)

enum TokenCode : uint8_t {
#define TARVO_TOKEN_ENUMERATOR(name, valueSize) name,
    TARVO_TOKEN_LIST(TARVO_TOKEN_ENUMERATOR)
#undef TARVO_TOKEN_ENUMERATOR
    TokenCodeCount
};

static_assert(TokenComma == 1 && TokenQuestion == 13 && TokenAmpersand == 19);
static_assert(TokenSizeof == 37 && TokenCast == 38 && TokenOpenParen == 43 && TokenCloseParen == 44);
static_assert(TokenIdentifier == 45 && TokenCharLiteral == 49 && TokenOpenBrace == 52 && TokenKeywordIf == 53);
static_assert(TokenKeywordInt == 54 && TokenKeywordUnsigned == 69 && TokenKeywordTypedef == 70);
static_assert(TokenKeywordReturn == 82 && TokenDirectiveDefine == 83 && TokenDirectiveEndif == 89);
static_assert(TokenMacroOpenParen == 92 && TokenEndOfSource == 93 && TokenEndOfFunction == 95);
static_assert(TokenCodeCount == 96);

// Bytes of the inline value or record that follows a token's code and column byte in a buffer.
inline constexpr uint8_t TokenValueSizes[TokenCodeCount] = {
#define TARVO_TOKEN_VALUE_SIZE(name, valueSize) valueSize,
    TARVO_TOKEN_LIST(TARVO_TOKEN_VALUE_SIZE)
#undef TARVO_TOKEN_VALUE_SIZE
};
constexpr int TokenValueSize(TokenCode token) { return token < TokenCodeCount ? TokenValueSizes[token] : 0; }

// The most bytes one token takes in a buffer.
constexpr int MaxTokenBytes() {
    int most = 0;
    for (uint8_t size : TokenValueSizes)
        most = size > most ? size : most;
    return 2 + most;
}

// The tokens whose inline bytes are a value that readers hand out (identifiers and literals).
constexpr bool TokenHasValue(TokenCode token) { return token >= TokenIdentifier && token <= TokenCharLiteral; }

// Printable names, for token-buffer dumps in tests.
const char *TokenName(TokenCode token);

// The type and storage-class words that begin a declaration or a cast: "int" .. "unsigned".
constexpr bool IsTypeWordToken(TokenCode token) {
    return token >= TokenKeywordInt && token <= TokenKeywordUnsigned;
}

// The storage-class words among them.
constexpr bool IsStorageWordToken(TokenCode token) {
    return token == TokenKeywordStatic || token == TokenKeywordAuto || token == TokenKeywordRegister ||
           token == TokenKeywordExtern;
}
