// The records of case and default tokens (lexer/label_stretch.h): written in one walk over a new
// token buffer that keeps, per open block, the label whose stop is still to come, and at each
// '}' follows the block's labels from stop to stop to write their stretches to it.
// Brace matching is by the text alone, as the scan that passes statements does it. Tested in
// tests/unit/label_stretch_test.cpp.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include "lexer/label_stretch.h"

namespace {

// Labels in blocks nested deeper than this get no record (their stretches are scanned).
constexpr int TRACKED_DEPTH = 64;

struct OpenLabel {
    int End;    // offset behind the label token; -1 when the block has no label open
    int Line;   // line ends before it
    int First;  // offset behind the block's first label token; -1 before it
};

// The walk's state: the last token of each kind that bears on a record, by offset.
struct StretchWalk {
    unsigned char *Tokens;
    int Line = 0;            // line ends so far
    int LastRefused = -1;    // a token that stops a scan
    int LastBlocker = -1;    // a label or a loop word
    uint8_t LastColumn = 0;  // column byte of the last token other than a line end
    OpenLabel Open[TRACKED_DEPTH + 1];  // [0]: outside every block (a line of interactive input)
};

bool IsLoopWord(TokenCode token) {
    return token == TokenKeywordWhile || token == TokenKeywordDo || token == TokenKeywordFor;
}

void WriteStretch(unsigned char *label, LabelReach reach, const LabelStretch &stretch) {
    std::memcpy(label + 2 + reach * sizeof stretch, &stretch, sizeof stretch);
}

// Closes the open label of a block at the stop, the token at offset stop.
void CloseLabel(StretchWalk *walk, OpenLabel *label, int stop) {
    if (label->End < 0)
        return;
    LabelStretch stretch{};
    stretch.Length = static_cast<uint32_t>(stop - label->End);
    int lines = walk->Line - label->Line;
    stretch.Lines = static_cast<uint16_t>(lines);
    stretch.LastColumn = walk->LastColumn;
    if (walk->LastRefused < label->End && lines <= INT16_MAX)
        stretch.Flags = walk->LastBlocker < label->End ? StretchPassable | StretchSearchable : StretchPassable;
    WriteStretch(walk->Tokens + label->End - LABEL_TOKEN_BYTES, ToNextLabel, stretch);
    label->End = -1;
}

// At the block's '}' (offset close, the last label closed): each label of the block gets the
// stretch to it, which is passable where every stretch from that label on is.
void CloseBlock(unsigned char *tokens, const OpenLabel &block, int close) {
    if (block.First < 0)
        return;
    int lastBlocked = -1, lines = 0;  // the last label whose own stretch is not passable
    uint8_t lastColumn = 0;
    for (int end = block.First;; end += LABEL_TOKEN_BYTES) {
        LabelStretch next = LabelStretchAt(tokens + end - LABEL_TOKEN_BYTES, ToNextLabel);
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
        LabelStretch next = LabelStretchAt(label, ToNextLabel);
        LabelStretch toEnd{static_cast<uint32_t>(close - end), static_cast<uint16_t>(lines), lastColumn, 0};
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

void RecordLabelStretches(unsigned char *tokens) {
    StretchWalk walk;
    walk.Tokens = tokens;
    walk.Open[0] = OpenLabel{-1, 0, -1};
    int depth = 0;  // blocks open
    for (int at = 0; tokens[at] != TokenEndOfSource;) {
        auto token = static_cast<TokenCode>(tokens[at]);
        int width = PassTokens.Widths[token];
        PassKind kind = PassTokens.Kinds[token];
        OpenLabel *open = depth <= TRACKED_DEPTH ? &walk.Open[depth] : nullptr;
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
                CloseBlock(tokens, *open, at);
                *open = OpenLabel{-1, 0, -1};
            }
            if (depth > 0)
                depth--;
        } else if (kind == PassOpenBrace) {
            depth++;
            if (depth <= TRACKED_DEPTH)
                walk.Open[depth] = OpenLabel{-1, 0, -1};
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
        if (PassTokens.Kinds[copy[at]] != PassLabel)
            continue;
        for (LabelReach reach : {ToNextLabel, ToBlockEnd}) {
            LabelStretch stretch = LabelStretchAt(copy + at, reach);
            if (at + LABEL_TOKEN_BYTES + static_cast<int64_t>(stretch.Length) >= byteCount) {
                stretch.Flags = 0;
                WriteStretch(copy + at, reach, stretch);
            }
        }
    }
}
