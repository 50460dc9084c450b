// Reading tokens through a resumable cursor, with preprocessor conditionals, token copies for
// function and macro bodies, interactive input lines, and passing statements of a body by
// scanning. The ordinary token of a text is read in line here, everything else out of line.
// Tested in tests/unit/token_stream_test.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "core/data_access.h"
#include "core/internal_check.h"
#include "core/shared_strings.h"
#include "lexer/tokens.h"

struct ValueCell;

enum ExecMode : int32_t {
    ModeExecute = 0,
    ModeSkip = 1,
    ModeReturn = 2,
    ModeCaseSearch = 3,
    ModeBreak = 4,
    ModeContinue = 5,
    ModeGoto = 6,
};

// Line, Column, ReadsSlowly, IfDepth and IfTakenDepth stand together: with Pos they are what
// reading tokens changes (CursorPlace below), kept and restored as one word.
struct ParserCursor {
    unsigned char *Pos;      // next token; null for an interactive cursor without a line yet
    int32_t Line;
    uint8_t Column;          // column byte of the last token read
    uint8_t ReadsSlowly;     // interactive, or inside an inactive section (CursorNoteReading)
    uint8_t IfDepth;         // conditional sections open here, at most MAX_CONDITIONAL_DEPTH
    uint8_t IfTakenDepth;    // of those, how many (from the outermost) are active
    SharedString FileName;   // EmptyString marks interactive input
    ExecMode CurrentMode;
    int32_t CaseValue;       // sought while ModeCaseSearch
    SharedString GotoLabel;  // sought while ModeGoto
    const char *SourceText;  // for error reports; null when there is none
    bool ReadBefore;         // the tokens are a function body's copy, parsed whole when it was defined
};

// Conditional sections open at once; one more is refused ("conditionals nested too deeply").
constexpr int MAX_CONDITIONAL_DEPTH = UINT8_MAX;

struct InputLine {
    InputLine *Next;
    unsigned char *Tokens;
    int TokenBytes;
};

constexpr int INTERACTIVE_LINE_SIZE = 256;

void CursorInit(ParserCursor *cursor, const char *sourceText, unsigned char *tokens, SharedString fileName, bool runIt);
// Sets ReadsSlowly from the file name and the depths, after either changes: the in-line reader
// then asks one byte instead of three fields.
inline void CursorNoteReading(ParserCursor *cursor) {
    cursor->ReadsSlowly = cursor->FileName == EmptyString || cursor->IfTakenDepth < cursor->IfDepth;
}
inline void CursorCopy(ParserCursor *destination, const ParserCursor *source) { *destination = *source; }

// Where a cursor stands: all that reading tokens changes, so restoring it un-reads them. Cheaper
// to keep than a whole cursor copy on paths that put a token back.
struct CursorPlace {
    unsigned char *Pos;
    int32_t Line;
    uint8_t Column;
    uint8_t ReadsSlowly;
    uint8_t IfDepth;
    uint8_t IfTakenDepth;
};

constexpr size_t CURSOR_PLACE_COUNTERS = sizeof(uint64_t);
static_assert(offsetof(ParserCursor, IfTakenDepth) + 1 - offsetof(ParserCursor, Line) == CURSOR_PLACE_COUNTERS);
static_assert(offsetof(CursorPlace, IfTakenDepth) + 1 - offsetof(CursorPlace, Line) == CURSOR_PLACE_COUNTERS);

inline CursorPlace CursorPlaceOf(const ParserCursor *cursor) {
    CursorPlace place;
    place.Pos = cursor->Pos;
    std::memcpy(&place.Line, &cursor->Line, CURSOR_PLACE_COUNTERS);
    return place;
}
inline void CursorReturnTo(ParserCursor *cursor, const CursorPlace &place) {
    cursor->Pos = place.Pos;
    std::memcpy(&cursor->Line, &place.Line, CURSOR_PLACE_COUNTERS);
}

// The out-of-line parts of the two readers below: interactive cursors, conditional directives
// and inactive sections, the ends of buffers.
TokenCode ReadRawTokenSlow(ParserCursor *cursor, const unsigned char **bytes, bool advance);
TokenCode ReadTokenSlow(ParserCursor *cursor, const unsigned char **bytes, bool advance);
// The value of a literal or identifier from its inline bytes, in the shared cell LexerValue.
ValueCell *HandOutTokenValue(TokenCode token, const unsigned char *inlineValue);

constexpr bool IsTokenBufferEnd(TokenCode token) { return token == TokenEndOfSource || token == TokenEndOfFunction; }

// For the in-line readers: the inline bytes of an ordinary token (a value or a label record), so
// its width is 2 more, or TokenReadSpecial for the codes the out-of-line reader handles (line
// ends, conditional directives, buffer ends and codes that are no token).
constexpr uint8_t TokenReadSpecial = 0xFF;
struct TokenReadTable {
    uint8_t Kinds[256];
};
constexpr TokenReadTable MakeTokenReadTable() {
    TokenReadTable table{};
    for (int code = 0; code < 256; code++) {
        auto token = static_cast<TokenCode>(code);
        bool special = code >= TokenCodeCount || token == TokenEndOfLine || IsTokenBufferEnd(token) ||
                       (token >= TokenDirectiveIf && token <= TokenDirectiveEndif);
        table.Kinds[code] = special ? TokenReadSpecial : static_cast<uint8_t>(TokenValueSize(token));
    }
    return table;
}
inline constexpr TokenReadTable TokenReadKinds = MakeTokenReadTable();

// The inline bytes of the tokens that have any (TokenIdentifier .. TokenKeywordIf: values and
// stretch records), five bits each: readers compute a token's width from its code instead of
// loading it, since the next read waits for the position this one leaves.
constexpr unsigned INLINE_SIZE_BITS = 5;
constexpr uint64_t PackTokenInlineSizes() {
    uint64_t packed = 0;
    for (int code = TokenKeywordIf; code >= TokenIdentifier; code--)
        packed = packed << INLINE_SIZE_BITS | static_cast<uint64_t>(TokenValueSize(static_cast<TokenCode>(code)));
    return packed;
}
constexpr unsigned INLINE_BYTES_TOKEN_COUNT = TokenKeywordIf - TokenIdentifier + 1;
static_assert(INLINE_BYTES_TOKEN_COUNT * INLINE_SIZE_BITS <= 64 && MaxTokenBytes() - 2 < (1 << INLINE_SIZE_BITS));
constexpr bool InlineBytesOnlyInPackedRange() {
    for (int code = 0; code < TokenCodeCount; code++)
        if (TokenValueSize(static_cast<TokenCode>(code)) > 0 && (code < TokenIdentifier || code > TokenKeywordIf))
            return false;
    return true;
}
static_assert(InlineBytesOnlyInPackedRange());

// The bytes a token other than TokenEndOfLine and the buffer ends takes in a buffer.
inline unsigned TokenWidthOfOrdinary(unsigned code) {
    unsigned index = code - unsigned(TokenIdentifier);
    constexpr unsigned sizeMask = (1u << INLINE_SIZE_BITS) - 1;
    return 2 + (index < INLINE_BYTES_TOKEN_COUNT
                    ? static_cast<unsigned>(PackTokenInlineSizes() >> (index * INLINE_SIZE_BITS)) & sizeMask
                    : 0);
}

// The first token at or after pos in a buffer that is not a line end (for looks that count no
// lines).
template <typename Byte>
inline Byte *PastLineEnds(Byte *pos) {
    while (pos[0] == TokenEndOfLine)
        pos += 2;
    return pos;
}

// The lines between the cursor of a text and pos, where only line ends stand between: a line
// end takes two bytes, so they are counted from the distance.
inline int32_t LineAt(const ParserCursor *cursor, const unsigned char *pos) {
    return static_cast<int32_t>(cursor->Line + ((pos - cursor->Pos) >> 1));
}

// Passes the line ends at the cursor of a text (one at least stands there), counting lines;
// returns the position after them.
inline unsigned char *PassLineEnds(ParserCursor *cursor) {
    unsigned char *pos = cursor->Pos;
    int lines = 0;  // counted apart: a count in the cursor would be stored at every line end
    do {
        lines++;
        pos += 2;
    } while (pos[0] == TokenEndOfLine);
    cursor->Line += lines;
    cursor->Pos = pos;  // passed whether or not the token after them is taken
    return pos;
}

// Where the next token of a text stands, the line ends before it passed; null for a cursor
// that reads slowly. For callers that take a token they expect in line.
inline unsigned char *PassToNextToken(ParserCursor *cursor) {
    if (cursor->ReadsSlowly) [[unlikely]]
        return nullptr;
    unsigned char *pos = cursor->Pos;
    return pos[0] == TokenEndOfLine ? PassLineEnds(cursor) : pos;
}

// Reads the ordinary token at the cursor of a text, the line ends before it passed; false,
// nothing but line ends read, where the token there is for the out-of-line reader. One table
// look-up decides the common case and gives the token's width.
[[gnu::always_inline]] inline bool ReadOrdinaryToken(ParserCursor *cursor, const unsigned char **bytes, bool advance,
                                                     TokenCode *token) {
    unsigned char *pos = cursor->Pos;
    unsigned code = pos[0];  // loaded before the stores below, which the compiler must think may alias it
    unsigned valueSize = TokenReadKinds.Kinds[code];
    if (valueSize == TokenReadSpecial) [[unlikely]] {
        if (code != TokenEndOfLine)
            return false;
        pos = PassLineEnds(cursor);
        code = pos[0];
        valueSize = TokenReadKinds.Kinds[code];
        if (valueSize == TokenReadSpecial)
            return false;
    }
    cursor->Column = pos[1];
    *bytes = pos + 2;
    if (advance)
        cursor->Pos = pos + 2 + valueSize;
    *token = static_cast<TokenCode>(code);
    return true;
}

// Reads a token as it stands, directives included. *bytes: its inline value bytes (an
// identifier's name, a literal's value), which stay where they are in the token buffer, so
// later reads do not overwrite them. Reading a token is the interpreter's commonest step, so
// an ordinary token of a text is read here in line.
[[gnu::always_inline]] inline TokenCode ReadRawToken(ParserCursor *cursor, const unsigned char **bytes,
                                                     bool advance) {
    TokenCode token;
    if (cursor->FileName != EmptyString && ReadOrdinaryToken(cursor, bytes, advance, &token)) [[likely]]
        return token;
    return ReadRawTokenSlow(cursor, bytes, advance);
}

// ReadRawToken with the conditional directives handled and inactive sections passed over: the
// parser's reader. Always in line: the compiler otherwise makes out-of-line copies for the
// busiest callers.
[[gnu::always_inline]] inline TokenCode ReadToken(ParserCursor *cursor, const unsigned char **bytes, bool advance) {
    TokenCode token;
    if (!cursor->ReadsSlowly && ReadOrdinaryToken(cursor, bytes, advance, &token)) [[likely]]
        return token;
    return ReadTokenSlow(cursor, bytes, advance);
}

// The inline bytes of the token (other than a buffer end) that an advancing read just took:
// they end where the cursor now stands.
inline const unsigned char *BytesOfTokenRead(const ParserCursor *cursor, TokenCode token) {
    return cursor->Pos - TokenValueSize(token);
}

// The name an identifier's inline bytes hold.
inline SharedString NameInToken(const unsigned char *bytes) { return LoadValue<SharedString>(bytes); }

// ReadToken, a literal or identifier read with a value wanted handing it out in LexerValue
// (which the next such read overwrites).
[[gnu::always_inline]] inline TokenCode GetToken(ParserCursor *cursor, ValueCell **value, bool advance) {
    const unsigned char *bytes;
    TokenCode token = ReadToken(cursor, &bytes, advance);
    if (value != nullptr && TokenHasValue(token))
        *value = HandOutTokenValue(token, bytes);
    return token;
}

// ReadRawToken with the value handed out as GetToken does.
inline TokenCode GetRawToken(ParserCursor *cursor, ValueCell **value, bool advance) {
    const unsigned char *bytes;
    TokenCode token = ReadRawToken(cursor, &bytes, advance);
    if (value != nullptr && TokenHasValue(token))
        *value = HandOutTokenValue(token, bytes);
    return token;
}

TokenCode PeekRawToken(ParserCursor *cursor);
// In tokens read before (cursor->ReadBefore), passes the rest of the block the cursor is in, up
// to its closing '}', by matching braces (a nested block at once to its '}', from a label at once
// to the '}' or the next label, where their records allow it); or, with toNextLabel, the simple
// statements up to the next "case" or "default" of this block (or its '}'), giving up at a '{' or
// a word that begins a compound statement. False (the cursor unchanged) where it cannot be done
// so: an interactive cursor, a directive or the end of the buffer on the way.
bool PassBlockStatements(ParserCursor *cursor, bool toNextLabel);
// PassBlockStatements(cursor, false) from a statement of the block whose '{' the cursor read
// (blockStart: where it stood right behind it): one jump to the '}' where the '{' record allows
// it, leaving the cursor as the scan would.
bool PassRestOfBlock(ParserCursor *cursor, const CursorPlace &blockStart);
// Whether PassRestOfBlock passes the rest of that block with no token read: the tokens were read
// before and the '{' record allows the jump.
bool RestOfBlockPassesAtOnce(const ParserCursor *cursor, const CursorPlace &blockStart);
// In tokens read before, passes the statement at the cursor as parsing it in ModeSkip would: a
// block at once to its '}' where its record allows it, or a statement of ordinary tokens (no
// brace, label, compound word, directive or declaration) up to its ';', or an if (an else-if
// chain) whose records allow passing its conditions and statements. declares: whether a
// statement that begins with the name is a declaration (which acts while it is only parsed).
// False, the cursor unchanged, where it cannot be done so.
bool PassSkippedStatement(ParserCursor *cursor, bool (*declares)(SharedString name));
// PassSkippedStatement for the statement of an "if" (ifEnd: where the cursor stood right behind
// the if token) from behind its condition's ')': one jump where the if's record allows it.
bool PassIfStatement(ParserCursor *cursor, const unsigned char *ifEnd, bool (*declares)(SharedString name));
// Whether the record of the "if" (ifEnd as above) tells that the token after its statement is
// an ordinary one other than "else".
bool ElseCannotFollowIf(const unsigned char *ifEnd);
// PassIfStatement and LookPastIfStatement below in one jump, from behind the condition to the
// token after the statement, where the if's records allow both; false, the cursor unchanged,
// otherwise.
bool PassIfStatementWithoutElse(ParserCursor *cursor, const unsigned char *ifEnd,
                                bool (*declares)(SharedString name));
// After the statement of an "if" (ifEnd as above), with the cursor right behind it: where the
// if's record tells that the token after it is an ordinary one other than "else", looks at that
// token as GetToken(cursor, nullptr, false) does (line ends passed, its column taken) and returns
// true; false, the cursor unchanged, otherwise.
bool LookPastIfStatement(ParserCursor *cursor, const unsigned char *ifEnd);
// Behind the condition of an "if" (ifEnd as above): where the if's record tells that its
// statement begins at the cursor, with "return", and that no "else" follows it, the return
// token, only line ends before it; null otherwise.
unsigned char *ReturnOfIfStatement(const ParserCursor *cursor, const unsigned char *ifEnd);
// In tokens read before, after a case label that a search did not match (labelEnd: where the
// cursor stood right behind the case token): passes the rest of the label's stretch, up to the
// next label of its block or the block's '}', where nothing in it can end the search or take
// effect, and reads that stop when it is a "case". True when the cursor now stands behind the
// next case token; false where the record does not allow the pass (the cursor unchanged) or the
// stop is no "case" (the cursor on it).
bool PassToNextCase(ParserCursor *cursor, const CursorPlace &labelEnd);
void SkipRestOfLine(ParserCursor *cursor);
unsigned char *CopyTokens(ParserCursor *start, ParserCursor *end);

void InteractiveExpectStatement();
void InteractiveReleaseConsumed(ParserCursor *cursor);
void InteractiveReleaseAll(ParserCursor *cursor);
