// Passing statements of a function body without reading them: what the scan makes of each token
// code, and the records the tokeniser leaves in every '{', case, default and "if" token about
// stretches of tokens from behind that token: a '{' of the stretch up to its '}', a label of the
// stretches up to the next case or default of the same block (or the block's '}') and up to the
// block's '}', an "if" of its condition and of the simple statement after it. A record is a fact
// about the text, as a bracket's partner is; with them a search goes label to label, and a
// skipped block or statement or the rest of a block after a break or return is one jump.
// Recorded in label_stretches.cpp, used by token_stream.cpp. Tested in
// tests/unit/label_stretch_test.cpp.
#pragma once
#include <cstdint>
#include <cstring>
#include "lexer/token_stream.h"
#include "lexer/tokens.h"

// Passing is a tight loop over many tokens, so the decision is one table look-up for the
// common, ordinary token.
enum PassKind : uint8_t {
    PassOrdinary,
    PassLineEnd,
    PassOpenBrace,
    PassCloseBrace,
    PassLabel,     // case, default: where a case search stops
    PassCompound,  // a word after which a case label may stand inside a statement
    PassName,      // an identifier: a typedef name followed by a name begins a declaration
    PassRefused,   // a directive, a declaration, the end of a buffer: passing is not done
};

struct PassTable {
    PassKind Kinds[256];
    uint8_t Widths[256];  // bytes of the token in a buffer
};

constexpr PassTable MakePassTable() {
    PassTable table{};
    for (int code = 0; code < 256; code++) {
        auto token = static_cast<TokenCode>(code);
        table.Widths[code] = static_cast<uint8_t>(2 + TokenValueSize(token));
        PassKind kind = code < TokenCodeCount ? PassOrdinary : PassRefused;
        if (token == TokenEndOfLine)
            kind = PassLineEnd;
        else if (token == TokenOpenBrace)
            kind = PassOpenBrace;
        else if (token == TokenCloseBrace)
            kind = PassCloseBrace;
        else if (token == TokenKeywordCase || token == TokenKeywordDefault)
            kind = PassLabel;
        else if (token == TokenKeywordIf || token == TokenKeywordElse || token == TokenKeywordWhile ||
                 token == TokenKeywordDo || token == TokenKeywordFor || token == TokenKeywordSwitch)
            kind = PassCompound;
        else if (token == TokenIdentifier)
            kind = PassName;
        // A declaration still acts while it is only parsed: its array counts are evaluated and a
        // struct body or a function definition inside a running function is reported.
        else if ((token >= TokenDirectiveDefine && token <= TokenDirectiveEndif) || token == TokenEndOfSource ||
                 token == TokenEndOfFunction || IsTypeWordToken(token) || token == TokenKeywordTypedef)
            kind = PassRefused;
        table.Kinds[code] = kind;
    }
    return table;
}

inline constexpr PassTable PassTokens = MakePassTable();

// Whether the token at pos stops a scan: refused, or a typedef name that begins a declaration.
inline bool PassRefusedAt(const unsigned char *pos) {
    PassKind kind = PassTokens.Kinds[pos[0]];
    return kind == PassRefused || (kind == PassName && pos[PassTokens.Widths[pos[0]]] == TokenIdentifier);
}

// A stretch's flags. Passable: no token of the stretch stops a scan, so one that passes
// statements without looking for labels may jump to the stop. Searchable (labels only): besides,
// no label stands in the stretch at any depth and no loop (a loop counts its passes even while it
// is only parsed), so a case search that did not match the label may jump to the stop. Named (an
// if's statement only): the statement begins with a name, which may be a typedef name when it
// runs, so the jump asks first.
enum : uint8_t {
    StretchPassable = 1,
    StretchSearchable = 2,
    StretchNamed = 4,
};

struct Stretch {
    uint32_t Length;     // bytes from behind the recording token to the stop
    uint16_t Lines;      // line ends in between
    uint8_t LastColumn;  // column byte of the last token before the stop (the recording token's when none)
    uint8_t Flags;       // none where the stop is unknown: a directive or a buffer end comes first
};

// A '{' records one stretch, to its '}'. A label records two: to its block's '}', for passing
// the rest of the block, and to the next label of its block (or the block's '}'), for a search.
// An "if" records three: to behind the ')' of its condition; to behind its statement where
// that is a passable block or a statement PassSimpleStatement passes (no flags otherwise); and
// to the token after that statement, line ends passed, where it is an ordinary one other than
// "else" (the look for an else then finds it at once).
enum StretchReach : int {
    ToBlockEnd = 0,
    ToNextLabel = 1,
    ToConditionEnd = 0,
    ToStatementEnd = 1,
    ToTokenAfter = 2,
};
static_assert(sizeof(Stretch) == BRACE_RECORD_BYTES && 2 * sizeof(Stretch) == LABEL_RECORD_BYTES &&
              3 * sizeof(Stretch) == IF_RECORD_BYTES);

constexpr int LABEL_TOKEN_BYTES = 2 + LABEL_RECORD_BYTES;
constexpr int BRACE_TOKEN_BYTES = 2 + BRACE_RECORD_BYTES;
constexpr int IF_TOKEN_BYTES = 2 + IF_RECORD_BYTES;

// The tokens with a stretch record in their inline bytes.
constexpr bool HasStretchRecord(TokenCode token) {
    return token == TokenKeywordCase || token == TokenKeywordDefault || token == TokenOpenBrace ||
           token == TokenKeywordIf;
}

// The token after the name at pos, line ends passed.
inline const unsigned char *TokenAfterName(const unsigned char *pos) {
    return PastLineEnds(pos + PassTokens.Widths[TokenIdentifier]);
}

// A statement of ordinary tokens from pos up to its ';': where that ';' stands, the line ends on
// the way added to *lines; null where a brace, label, compound word, directive or declaration
// comes first (a name right after a name begins a declaration, a typedef name's, which acts).
inline const unsigned char *PassSimpleStatement(const unsigned char *pos, int *lines) {
    for (bool afterName = false; pos[0] != TokenSemicolon;) {
        PassKind kind = PassTokens.Kinds[pos[0]];
        if (kind == PassLineEnd) {
            ++*lines;
            pos += 2;
            continue;
        }
        if (!(kind == PassOrdinary || (kind == PassName && !afterName)))
            return nullptr;
        afterName = kind == PassName;
        pos += PassTokens.Widths[pos[0]];
    }
    return pos;
}

// A stretch from the record of the label, '{' or "if" token at token.
inline Stretch StretchAt(const unsigned char *token, StretchReach reach) {
    Stretch stretch;
    std::memcpy(&stretch, token + 2 + reach * sizeof stretch, sizeof stretch);
    return stretch;
}

// Where a case search that read the label behind the case token at behindCase up to readTo and
// did not match may jump to the stop of the label's stretch to the next label (*stretch): no
// label or loop stands in it, and the label's value was read within it (unless a macro took the
// reader elsewhere).
inline bool SearchPassesLabel(const unsigned char *behindCase, const unsigned char *readTo, Stretch *stretch) {
    *stretch = StretchAt(behindCase - LABEL_TOKEN_BYTES, ToNextLabel);
    // One compare: a readTo before behindCase wraps around to more than any length.
    uintptr_t read = reinterpret_cast<uintptr_t>(readTo) - reinterpret_cast<uintptr_t>(behindCase);
    return (stretch->Flags & StretchSearchable) && read <= stretch->Length;
}

// Writes the records of a text's new token buffer, where the tokeniser left them zero.
void RecordStretches(unsigned char *tokens);
// A copy of byteCount bytes of a buffer keeps only the records whose stop it holds.
void DropStretchesBeyond(unsigned char *copy, int byteCount);
