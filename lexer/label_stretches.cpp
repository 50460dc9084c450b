// The records of '{', case and default tokens (lexer/label_stretch.h): written in one walk over a
// new token buffer that keeps, per open block, its '{' and the label whose stop is still to come,
// and at each '}' writes the '{' record and follows the block's labels from stop to stop to write
// their stretches to it.
// Brace matching is by the text alone, as the scan that passes statements does it. Tested in
// tests/unit/label_stretch_test.cpp.
#include <cstdint>
#include <cstring>
#include "lexer/label_stretch.h"

namespace {

// Blocks nested deeper than this and their labels get no record (their stretches are scanned).
constexpr int TRACKED_DEPTH = 64;

struct OpenBlock {
    int End;        // offset behind the open label token; -1 when the block has no label open
    int Line;       // line ends before it
    int First;      // offset behind the block's first label token; -1 before it
    int BraceEnd;   // offset behind the block's '{'; -1 outside every block
    int BraceLine;  // line ends before it
};

constexpr OpenBlock NoBlock{-1, 0, -1, -1, 0};

// The walk's state: the last token of each kind that bears on a record, by offset.
struct StretchWalk {
    unsigned char *Tokens;
    int Line = 0;            // line ends so far
    int LastRefused = -1;    // a token that stops a scan
    int LastBlocker = -1;    // a label or a loop word
    uint8_t LastColumn = 0;  // column byte of the last token other than a line end
    OpenBlock Open[TRACKED_DEPTH + 1];  // [0]: outside every block (a line of interactive input)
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
                if (open->BraceEnd >= 0)
                    WriteStretch(tokens + open->BraceEnd - BRACE_TOKEN_BYTES, ToBlockEnd,
                                 StretchTo(walk, open->BraceEnd, open->BraceLine, at));
                *open = NoBlock;
            }
            if (depth > 0)
                depth--;
        } else if (kind == PassOpenBrace) {
            depth++;
            if (depth <= TRACKED_DEPTH)
                walk.Open[depth] = OpenBlock{-1, 0, -1, at + width, walk.Line};
        } else if (PassRefusedAt(tokens + at)) {
            walk.LastRefused = at;
        } else if (IsLoopWord(token)) {
            walk.LastBlocker = at;
        }
        walk.LastColumn = tokens[at + 1];
        at += width;
    }
}

void DropStretchesBeyond(unsigned char *copy, int byteCount) {
    for (int at = 0; at < byteCount; at += PassTokens.Widths[copy[at]]) {
        PassKind kind = PassTokens.Kinds[copy[at]];
        if (kind != PassLabel && kind != PassOpenBrace)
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
