// The records of '{', case and default tokens (lexer/label_stretch.h): written in one walk over a
// new token buffer that keeps, per open block, its '{' and the label whose stop is still to come,
// and at each '}' writes the '{' record and follows the block's labels from stop to stop to write
// their stretches to it.
// Brace matching is by the text alone, as the scan that passes statements does it. Tested in
// tests/unit/label_stretch_test.cpp.
#include <cstdint>
#include <cstring>
#include "lexer/label_stretch.h"
#include "lexer/token_stream.h"

namespace {

// Blocks nested deeper than this and their labels get no record (their stretches are scanned).
constexpr int TRACKED_DEPTH = 64;

struct OpenBlock {
    int End;        // offset behind the open label token; -1 when the block has no label open
    int Line;       // line ends before it
    int First;      // offset behind the block's first label token; -1 before it
    int BraceEnd;   // offset behind the block's '{'; -1 outside every block
    int BraceLine;  // line ends before it
    int If;         // offset of the "if" whose statement the block is; -1 for none
    int IfLine;     // line ends before it
};

constexpr OpenBlock NoBlock{-1, 0, -1, -1, 0, -1, 0};

// An "if" whose statement is a block, till the walk reaches the block's '{'.
struct PendingIf {
    int If = -1;     // offset of the if token
    int Brace = -1;  // offset of the '{'
    int Line = 0;    // line ends before the if
};

// The walk's state: the last token of each kind that bears on a record, by offset.
struct StretchWalk {
    unsigned char *Tokens;
    int Line = 0;            // line ends so far
    int LastRefused = -1;    // a token that stops a scan
    int LastBlocker = -1;    // a label or a loop word
    uint8_t LastColumn = 0;  // column byte of the last token other than a line end
    OpenBlock Open[TRACKED_DEPTH + 1];  // [0]: outside every block (a line of interactive input)
    PendingIf BlockIf;
};

bool IsLoopWord(TokenCode token) {
    return token == TokenKeywordWhile || token == TokenKeywordDo || token == TokenKeywordFor;
}

void WriteStretch(unsigned char *token, StretchReach reach, const Stretch &stretch) {
    std::memcpy(token + 2 + reach * sizeof stretch, &stretch, sizeof stretch);
}

// The stretch from offset end (line ends before it: line) to the stop, the walk's token at offset
// stop; passable where nothing in it stops a scan.
Stretch StretchTo(const StretchWalk &walk, int end, int line, int stop) {
    Stretch stretch{};
    stretch.Length = static_cast<uint32_t>(stop - end);
    int lines = walk.Line - line;
    stretch.Lines = static_cast<uint16_t>(lines);
    stretch.LastColumn = walk.LastColumn;
    if (walk.LastRefused < end && lines <= INT16_MAX)
        stretch.Flags = StretchPassable;
    return stretch;
}

// Closes the open label of a block at the stop, the token at offset stop.
void CloseLabel(StretchWalk *walk, OpenBlock *block, int stop) {
    if (block->End < 0)
        return;
    Stretch stretch = StretchTo(*walk, block->End, block->Line, stop);
    if (stretch.Flags != 0 && walk->LastBlocker < block->End)
        stretch.Flags |= StretchSearchable;
    WriteStretch(walk->Tokens + block->End - LABEL_TOKEN_BYTES, ToNextLabel, stretch);
    block->End = -1;
}

// At the block's '}' (offset close, the last label closed): each label of the block gets the
// stretch to it, which is passable where every stretch from that label on is.
void CloseLabels(unsigned char *tokens, const OpenBlock &block, int close) {
    if (block.First < 0)
        return;
    int lastBlocked = -1, lines = 0;  // the last label whose own stretch is not passable
    uint8_t lastColumn = 0;
    for (int end = block.First;; end += LABEL_TOKEN_BYTES) {
        Stretch next = StretchAt(tokens + end - LABEL_TOKEN_BYTES, ToNextLabel);
        if (!(next.Flags & StretchPassable))
            lastBlocked = end;
        lines += next.Lines;
        lastColumn = next.LastColumn;
        end += static_cast<int>(next.Length);
        if (end == close)
            break;
    }
    for (int end = block.First;; end += LABEL_TOKEN_BYTES) {
        unsigned char *label = tokens + end - LABEL_TOKEN_BYTES;
        Stretch next = StretchAt(label, ToNextLabel);
        Stretch toEnd{static_cast<uint32_t>(close - end), static_cast<uint16_t>(lines), lastColumn, 0};
        if (end > lastBlocked && lines <= INT16_MAX)
            toEnd.Flags = StretchPassable;
        WriteStretch(label, ToBlockEnd, toEnd);
        lines -= next.Lines;
        end += static_cast<int>(next.Length);
        if (end == close)
            break;
    }
}

// The statement and after stretches of the "if" token at ifToken, its statement ending right
// before stop (line ends from behind the token: lines; column: of its last token).
void RecordIfStatement(unsigned char *ifToken, const unsigned char *stop, int lines, uint8_t column, uint8_t flags) {
    const unsigned char *start = ifToken + IF_TOKEN_BYTES;
    if (lines > INT16_MAX)
        return;
    WriteStretch(ifToken, ToStatementEnd,
                 Stretch{static_cast<uint32_t>(stop - start), static_cast<uint16_t>(lines), column, flags});
    const unsigned char *next = stop;
    for (; next[0] == TokenEndOfLine; next += 2)
        lines++;
    if (next[0] != TokenKeywordElse && TokenReadKinds.Kinds[next[0]] != TokenReadSpecial && lines <= INT16_MAX)
        WriteStretch(ifToken, ToTokenAfter,
                     Stretch{static_cast<uint32_t>(next - start), static_cast<uint16_t>(lines), next[1], StretchPassable});
}

// The record of the "if" token at offset at: its condition, matched by brackets, and the simple
// statement after it; none (no flags) where either holds a token that stops a scan. A block
// statement is recorded at its '}', as its '{' record is: the walk notes it.
void RecordIf(StretchWalk *walk, int at) {
    unsigned char *ifToken = walk->Tokens + at;
    const unsigned char *start = ifToken + IF_TOKEN_BYTES, *pos = start;
    int lines = 0;
    for (; pos[0] == TokenEndOfLine; pos += 2)
        lines++;
    if (pos[0] != TokenOpenParen)
        return;
    for (int depth = 0;;) {
        PassKind kind = PassTokens.Kinds[pos[0]];
        lines += kind == PassLineEnd;
        if (kind != PassOrdinary && kind != PassName && kind != PassLineEnd)
            return;
        depth += pos[0] == TokenOpenParen ? 1 : pos[0] == TokenCloseParen ? -1 : 0;
        pos += PassTokens.Widths[pos[0]];
        if (depth == 0)
            break;
    }
    WriteStretch(ifToken, ToConditionEnd,
                 Stretch{static_cast<uint32_t>(pos - start), static_cast<uint16_t>(lines), 0, StretchPassable});
    for (; pos[0] == TokenEndOfLine; pos += 2)
        lines++;
    if (pos[0] == TokenOpenBrace) {
        walk->BlockIf = PendingIf{at, static_cast<int>(pos - walk->Tokens), walk->Line};
        return;
    }
    bool named = pos[0] == TokenIdentifier;
    if (named && TokenAfterName(pos)[0] == TokenColon)
        return;  // a label, a statement of its own
    const unsigned char *semicolon = PassSimpleStatement(pos, &lines);
    if (semicolon != nullptr)
        RecordIfStatement(ifToken, semicolon + 2, lines, semicolon[1],
                          StretchPassable | (named ? StretchNamed : 0));
}

}  // namespace

void RecordStretches(unsigned char *tokens) {
    StretchWalk walk;
    walk.Tokens = tokens;
    walk.Open[0] = NoBlock;
    int depth = 0;  // blocks open
    for (int at = 0; tokens[at] != TokenEndOfSource;) {
        auto token = static_cast<TokenCode>(tokens[at]);
        int width = PassTokens.Widths[token];
        PassKind kind = PassTokens.Kinds[token];
        OpenBlock *open = depth <= TRACKED_DEPTH ? &walk.Open[depth] : nullptr;
        if (kind == PassLineEnd) {
            walk.Line++;
            at += width;
            continue;
        }
        if (kind == PassLabel) {
            if (open != nullptr) {
                CloseLabel(&walk, open, at);
                open->End = at + width;
                open->Line = walk.Line;
                if (open->First < 0)
                    open->First = open->End;
            }
            walk.LastBlocker = at;
        } else if (kind == PassCloseBrace) {
            if (open != nullptr) {
                CloseLabel(&walk, open, at);
                CloseLabels(tokens, *open, at);
                if (open->BraceEnd >= 0) {
                    Stretch block = StretchTo(walk, open->BraceEnd, open->BraceLine, at);
                    WriteStretch(tokens + open->BraceEnd - BRACE_TOKEN_BYTES, ToBlockEnd, block);
                    if (open->If >= 0 && (block.Flags & StretchPassable))
                        RecordIfStatement(tokens + open->If, tokens + at + width, walk.Line - open->IfLine,
                                          tokens[at + 1], StretchPassable);
                }
                *open = NoBlock;
            }
            if (depth > 0)
                depth--;
        } else if (kind == PassOpenBrace) {
            depth++;
            if (depth <= TRACKED_DEPTH) {
                bool ifs = walk.BlockIf.Brace == at;
                walk.Open[depth] = OpenBlock{-1, 0, -1, at + width, walk.Line, ifs ? walk.BlockIf.If : -1,
                                             walk.BlockIf.Line};
            }
        } else if (PassRefusedAt(tokens + at)) {
            walk.LastRefused = at;
        } else if (IsLoopWord(token)) {
            walk.LastBlocker = at;
        } else if (token == TokenKeywordIf) {
            RecordIf(&walk, at);
        }
        walk.LastColumn = tokens[at + 1];
        at += width;
    }
}

void DropStretchesBeyond(unsigned char *copy, int byteCount) {
    for (int at = 0; at < byteCount; at += PassTokens.Widths[copy[at]]) {
        if (!HasStretchRecord(static_cast<TokenCode>(copy[at])))
            continue;
        int width = PassTokens.Widths[copy[at]];
        for (int reach = ToBlockEnd; reach < (width - 2) / static_cast<int>(sizeof(Stretch)); reach++) {
            Stretch stretch = StretchAt(copy + at, static_cast<StretchReach>(reach));
            if (at + width + static_cast<int64_t>(stretch.Length) >= byteCount) {
                stretch.Flags = 0;
                WriteStretch(copy + at, static_cast<StretchReach>(reach), stretch);
            }
        }
    }
}
