// Reading tokens through a ParserCursor: the raw reader over a token buffer (line counting,
// columns, where a token's inline value is), the reader that makes the conditional
// directives and their inactive sections disappear (the ordinary cases of both are in line in
// the header), copies of token stretches for function and macro bodies, and the scan that passes
// statements of a body without reading them. Interactive lines are in interactive_lines.cpp, the directives in
// conditionals.cpp. Tested in tests/unit/token_stream_test.cpp.
#include <cstddef>
#include <cstring>
#include "core/internal_check.h"
#include "lexer/conditionals.h"
#include "lexer/interactive_lines.h"
#include "lexer/label_stretch.h"
#include "lexer/tokenise.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// The two tokens that end a buffer (a text, or a copied body). Neither is ever advanced over
// nor hidden by an inactive section, so no reader runs off the end of a buffer.
constexpr bool IsBufferEnd(TokenCode token) { return token == TokenEndOfSource || token == TokenEndOfFunction; }

bool IsConditionalDirective(TokenCode token) { return token >= TokenDirectiveIf && token <= TokenDirectiveEndif; }

}  // namespace

// Fixed-size copies per kind: this runs for every identifier and literal read with a value wanted.
ValueCell *HandOutTokenValue(TokenCode token, const unsigned char *inlineValue) {
    switch (token) {
    case TokenIdentifier:  // an identifier's value is its name
        LexerValue.Type = nullptr;
        std::memcpy(LexerValue.Data, inlineValue, sizeof(void *));
        break;
    case TokenIntegerLiteral:
        LexerValue.Type = &IntType;
        std::memcpy(LexerValue.Data, inlineValue, 4);
        break;
    case TokenFloatLiteral:
#ifndef TARVO_INTEGER_ONLY
        LexerValue.Type = &DoubleType;
#else
        LexerValue.Type = nullptr;
#endif
        std::memcpy(LexerValue.Data, inlineValue, 8);
        break;
    case TokenStringLiteral:
        LexerValue.Type = CharPointerType;
        std::memcpy(LexerValue.Data, inlineValue, sizeof(void *));
        break;
    default:
        LexerValue.Type = &CharType;
        LexerValue.Data[0] = inlineValue[0];
        break;
    }
    LexerValue.LValueOwner = nullptr;
    LexerValue.DataOnHeap = LexerValue.DataOnStack = LexerValue.IsAssignable = 0;
    return &LexerValue;
}

namespace {

// Consumes the token at Pos, which has only been looked at.
void ConsumeLookedAt(ParserCursor *cursor) {
    auto token = static_cast<TokenCode>(*cursor->Pos);
    if (!IsBufferEnd(token))
        cursor->Pos += 2 + TokenValueSize(token);
}

unsigned char *NewBodyBuffer(ParserCursor *cursor, int byteCount) {
    auto *copy = static_cast<unsigned char *>(PoolGet(cursor, byteCount + 2, true));
    copy[byteCount] = TokenEndOfFunction;
    return copy;
}

}  // namespace

void CursorInit(ParserCursor *cursor, const char *sourceText, unsigned char *tokens, SharedString fileName, bool runIt) {
    cursor->Pos = tokens;
    cursor->FileName = fileName;
    cursor->Line = 1;
    cursor->Column = 0;
    cursor->CurrentMode = runIt ? ModeExecute : ModeSkip;
    cursor->CaseValue = 0;
    cursor->GotoLabel = nullptr;  // only read in ModeGoto, which sets it; cleared so copies copy no garbage
    cursor->IfDepth = 0;
    cursor->IfTakenDepth = 0;
    cursor->SourceText = sourceText;
    cursor->ReadBefore = false;
    CursorNoteReading(cursor);
}

TokenCode ReadRawTokenSlow(ParserCursor *cursor, const unsigned char **bytes, bool advance) {
    unsigned char *pos;
    if (cursor->FileName != EmptyString) [[likely]] {
        SkipLineEnds(cursor);
        pos = cursor->Pos;
    } else {
        pos = InteractiveTokenPosition(cursor);
        if (pos == nullptr) {
            *bytes = nullptr;
            return TokenEndOfSource;
        }
    }
    auto Token = static_cast<TokenCode>(pos[0]);
    INTERNAL_CHECK("lex", Token >= TokenNone && Token <= TokenEndOfFunction);
    cursor->Column = pos[1];
    *bytes = pos + 2;
    if (advance && !IsBufferEnd(Token))
        cursor->Pos = pos + 2 + TokenValueSize(Token);
    return Token;
}

// Every case of ReadToken: conditional directives, inactive sections, interactive lines.
TokenCode ReadTokenSlow(ParserCursor *cursor, const unsigned char **bytes, bool advance) {
    for (;;) {
        TokenCode token = ReadRawToken(cursor, bytes, advance);
        if (IsConditionalDirective(token)) {
            if (!advance)
                ConsumeLookedAt(cursor);
            HandleConditional(cursor, token);
            CursorNoteReading(cursor);
        } else if (cursor->IfTakenDepth < cursor->IfDepth && !IsBufferEnd(token)) {
            if (!advance)
                ConsumeLookedAt(cursor);
        } else {
            return token;
        }
    }
}

TokenCode PeekRawToken(ParserCursor *cursor) {
    return cursor->Pos != nullptr ? static_cast<TokenCode>(*cursor->Pos) : TokenEndOfSource;
}

bool PassBlockStatements(ParserCursor *cursor, bool toNextLabel) {
    if (!cursor->ReadBefore || cursor->ReadsSlowly)
        return false;
    unsigned char *pos = cursor->Pos;
    int column = -1;  // of the last token passed
    int line = cursor->Line;
    for (int depth = 0;;) {
        unsigned char code = pos[0];
        PassKind kind = PassTokens.Kinds[code];
        if (kind == PassOrdinary) {
            column = pos[1];
            pos += TokenWidthOfOrdinary(code);
            continue;
        }
        if (kind == PassLineEnd) {
            line++;
            pos += 2;
            continue;
        }
        if ((kind == PassLabel || kind == PassOpenBrace) && !toNextLabel) {
            // A nested block to its '}', the rest of a switch body from a label to its '}' at
            // once, else to the next label, where the record allows it.
            Stretch stretch = StretchAt(pos, ToBlockEnd);
            if (kind == PassLabel && !(stretch.Flags & StretchPassable))
                stretch = StretchAt(pos, ToNextLabel);
            if (stretch.Flags & StretchPassable) {
                column = stretch.LastColumn;
                line += stretch.Lines;
                pos += PassTokens.Widths[code] + stretch.Length;
                depth += kind == PassOpenBrace;  // the nested block's '}' is passed below
                continue;
            }
        }
        if (kind == PassRefused)
            return false;
        if (kind == PassName && pos[PassTokens.Widths[code]] == TokenIdentifier)
            return false;
        if (toNextLabel) {
            if (kind == PassLabel || kind == PassCloseBrace)
                break;
            if (kind == PassCompound || kind == PassOpenBrace)
                return false;
        } else if (kind == PassCloseBrace && depth-- == 0) {
            break;
        } else if (kind == PassOpenBrace) {
            depth++;
        }
        column = pos[1];
        pos += PassTokens.Widths[code];
    }
    if (pos == cursor->Pos)
        return false;
    cursor->Pos = pos;
    cursor->Line = line;
    if (column >= 0)
        cursor->Column = static_cast<uint8_t>(column);
    return true;
}

bool RestOfBlockPassesAtOnce(const ParserCursor *cursor, const CursorPlace &blockStart) {
    return cursor->ReadBefore && !cursor->ReadsSlowly &&
           (StretchAt(blockStart.Pos - BRACE_TOKEN_BYTES, ToBlockEnd).Flags & StretchPassable);
}

bool PassRestOfBlock(ParserCursor *cursor, const CursorPlace &blockStart) {
    if (!cursor->ReadBefore || cursor->ReadsSlowly)
        return false;
    const unsigned char *brace = blockStart.Pos - BRACE_TOKEN_BYTES;
    INTERNAL_CHECK("lex", brace[0] == TokenOpenBrace);
    Stretch block = StretchAt(brace, ToBlockEnd);
    auto from = reinterpret_cast<uintptr_t>(blockStart.Pos), at = reinterpret_cast<uintptr_t>(cursor->Pos);
    if (!(block.Flags & StretchPassable) || at < from || at - from >= block.Length)
        return PassBlockStatements(cursor, false);
    // The cursor read the block's tokens up to here, so its line is the '{''s and the line ends
    // in between. The last token before the '}' is passed unless only line ends are left.
    unsigned char *stop = blockStart.Pos + block.Length;
    if (PastLineEnds(cursor->Pos) != stop)
        cursor->Column = block.LastColumn;
    cursor->Pos = stop;
    cursor->Line = blockStart.Line + block.Lines;
    return true;
}

namespace {

// Passes the link of a skipped else-if chain whose "if" is at pos (line ends before it: *line)
// by its records, as parsing it in ModeSkip would: where the condition and the statement are
// passable and no else follows, to the token after the statement (line ends passed, *column its
// column), returning true; where an else follows, behind it, returning false with *pos there;
// null *pos where the records do not allow the pass.
bool PassIfWithoutElse(unsigned char **pos, int *line, int *column, bool (*declares)(SharedString name)) {
    unsigned char *ifToken = *pos, *ifEnd = ifToken + IF_TOKEN_BYTES;
    Stretch condition = StretchAt(ifToken, ToConditionEnd), statement = StretchAt(ifToken, ToStatementEnd),
            after = StretchAt(ifToken, ToTokenAfter);
    *pos = nullptr;
    if (!(condition.Flags & statement.Flags & StretchPassable) ||
        ((statement.Flags & StretchNamed) && declares(NameInToken(PastLineEnds(ifEnd + condition.Length) + 2))))
        return false;
    if (after.Flags & StretchPassable) {
        *pos = ifEnd + after.Length;
        *line += after.Lines;
        *column = after.LastColumn;
        return true;
    }
    unsigned char *next = ifEnd + statement.Length;
    int lines = statement.Lines;
    for (; next[0] == TokenEndOfLine; next += 2)
        lines++;
    if (next[0] != TokenKeywordElse)
        return false;
    *pos = next + TokenWidthOfOrdinary(TokenKeywordElse);
    *line += lines;
    return false;
}

// PassSkippedStatement for an if at pos (line ends before it: line): its chain link by link,
// then the statement after the last else. Out of line: the commonest skipped statement is simple.
[[gnu::noinline]] bool PassSkippedIf(ParserCursor *cursor, unsigned char *pos, int line,
                                     bool (*declares)(SharedString name)) {
    while (pos[0] == TokenKeywordIf) {
        int column;
        if (PassIfWithoutElse(&pos, &line, &column, declares)) {
            cursor->Column = static_cast<uint8_t>(column);
            cursor->Pos = pos;
            cursor->Line = line;
            return true;
        }
        if (pos == nullptr)
            return false;
        for (; pos[0] == TokenEndOfLine; pos += 2)
            line++;
    }
    ParserCursor rest = *cursor;
    rest.Pos = pos;
    rest.Line = line;
    if (!PassSkippedStatement(&rest, declares))
        return false;
    *cursor = rest;
    return true;
}

}  // namespace

bool PassSkippedStatement(ParserCursor *cursor, bool (*declares)(SharedString name)) {
    if (!cursor->ReadBefore || cursor->ReadsSlowly)
        return false;
    unsigned char *pos = cursor->Pos;
    int line = cursor->Line;
    for (; pos[0] == TokenEndOfLine; pos += 2)
        line++;
    if (pos[0] == TokenOpenBrace) {
        Stretch block = StretchAt(pos, ToBlockEnd);
        if (!(block.Flags & StretchPassable))
            return false;
        pos += BRACE_TOKEN_BYTES + block.Length;
        line += block.Lines;
        INTERNAL_CHECK("lex", pos[0] == TokenCloseBrace);
    } else {
        // A label is a statement of its own, the one after it not part of it.
        if (pos[0] == TokenIdentifier && (TokenAfterName(pos)[0] == TokenColon || declares(NameInToken(pos + 2))))
            return false;
        if (pos[0] == TokenKeywordIf)
            return PassSkippedIf(cursor, pos, line, declares);
        pos = const_cast<unsigned char *>(PassSimpleStatement(pos, &line));
        if (pos == nullptr)
            return false;
    }
    cursor->Column = pos[1];
    cursor->Pos = pos + 2;
    cursor->Line = line;
    return true;
}

namespace {

// Whether the passable statement of an if, the cursor before it, is a declaration.
bool IfStatementDeclares(const ParserCursor *cursor, const Stretch &statement, bool (*declares)(SharedString name)) {
    return (statement.Flags & StretchNamed) && declares(NameInToken(PastLineEnds(cursor->Pos) + 2));
}

// From the stop of one of an if's stretches, where the cursor stands, to the stop of a later
// one, `to`, as reading leaves the cursor.
void JumpBetweenStops(ParserCursor *cursor, const Stretch &from, const Stretch &to) {
    cursor->Pos += to.Length - from.Length;
    cursor->Line = cursor->Line + to.Lines - from.Lines;
    cursor->Column = to.LastColumn;
}

}  // namespace

bool PassIfStatement(ParserCursor *cursor, const unsigned char *ifEnd, bool (*declares)(SharedString name)) {
    if (!cursor->ReadBefore || cursor->ReadsSlowly)
        return false;
    const unsigned char *token = ifEnd - IF_TOKEN_BYTES;
    Stretch condition = StretchAt(token, ToConditionEnd), statement = StretchAt(token, ToStatementEnd);
    // The condition was read up to its ')' unless a macro took the reader elsewhere.
    if (!(statement.Flags & StretchPassable) || cursor->Pos != ifEnd + condition.Length)
        return PassSkippedStatement(cursor, declares);
    if (IfStatementDeclares(cursor, statement, declares))
        return false;
    JumpBetweenStops(cursor, condition, statement);
    return true;
}

bool ElseCannotFollowIf(const unsigned char *ifEnd) {
    return StretchAt(ifEnd - IF_TOKEN_BYTES, ToTokenAfter).Flags & StretchPassable;
}

bool PassIfStatementWithoutElse(ParserCursor *cursor, const unsigned char *ifEnd,
                                bool (*declares)(SharedString name)) {
    if (!cursor->ReadBefore || cursor->ReadsSlowly)
        return false;
    const unsigned char *token = ifEnd - IF_TOKEN_BYTES;
    Stretch condition = StretchAt(token, ToConditionEnd), statement = StretchAt(token, ToStatementEnd),
            after = StretchAt(token, ToTokenAfter);  // recorded only behind a passable statement
    if (!(after.Flags & StretchPassable) || cursor->Pos != ifEnd + condition.Length ||
        IfStatementDeclares(cursor, statement, declares))
        return false;
    JumpBetweenStops(cursor, condition, after);
    return true;
}

bool LookPastIfStatement(ParserCursor *cursor, const unsigned char *ifEnd) {
    const unsigned char *token = ifEnd - IF_TOKEN_BYTES;
    Stretch statement = StretchAt(token, ToStatementEnd), after = StretchAt(token, ToTokenAfter);
    if (!(after.Flags & StretchPassable) || cursor->ReadsSlowly || cursor->Pos != ifEnd + statement.Length)
        return false;
    JumpBetweenStops(cursor, statement, after);
    return true;
}

unsigned char *ReturnOfIfStatement(const ParserCursor *cursor, const unsigned char *ifEnd) {
    const unsigned char *token = ifEnd - IF_TOKEN_BYTES;
    Stretch condition = StretchAt(token, ToConditionEnd), after = StretchAt(token, ToTokenAfter);
    if (!(after.Flags & StretchPassable) || cursor->ReadsSlowly || cursor->Pos != ifEnd + condition.Length)
        return nullptr;
    unsigned char *pos = PastLineEnds(cursor->Pos);
    return pos[0] == TokenKeywordReturn ? pos : nullptr;
}

bool PassToNextCase(ParserCursor *cursor, const CursorPlace &labelEnd) {
    if (!cursor->ReadBefore || cursor->FileName == EmptyString)
        return false;
    const unsigned char *label = labelEnd.Pos - LABEL_TOKEN_BYTES;
    INTERNAL_CHECK("lex", label[0] == TokenKeywordCase);
    Stretch stretch;
    if (!SearchPassesLabel(labelEnd.Pos, cursor->Pos, &stretch))
        return false;
    unsigned char *stop = labelEnd.Pos + stretch.Length;
    cursor->Line = labelEnd.Line + stretch.Lines;
    if (stop[0] != TokenKeywordCase) {
        cursor->Pos = stop;
        cursor->Column = stretch.LastColumn;
        return false;
    }
    cursor->Pos = stop + LABEL_TOKEN_BYTES;
    cursor->Column = stop[1];
    return true;
}

void SkipRestOfLine(ParserCursor *cursor) {
    for (TokenCode token = PeekRawToken(cursor); token != TokenEndOfLine && !IsBufferEnd(token);
         token = PeekRawToken(cursor))
        GetRawToken(cursor, nullptr, true);
}

unsigned char *CopyTokens(ParserCursor *start, ParserCursor *end) {
    InputLine *line = InteractiveLineContaining(start->Pos);
    if (line != nullptr && !(end->Pos >= start->Pos && LineHolds(line, end->Pos))) {
        int byteCount = GatherAcrossLines(line, start->Pos, end->Pos, nullptr);
        unsigned char *copy = NewBodyBuffer(start, byteCount);
        GatherAcrossLines(line, start->Pos, end->Pos, copy);
        DropStretchesBeyond(copy, byteCount);
        return copy;
    }
    auto byteCount = static_cast<int>(end->Pos - start->Pos);
    unsigned char *copy = NewBodyBuffer(start, byteCount);
    std::memcpy(copy, start->Pos, static_cast<size_t>(byteCount));
    DropStretchesBeyond(copy, byteCount);
    return copy;
}
