// The stretch records of case and default tokens (lexer/label_stretch.h): written in one walk
// over a new token buffer that keeps, per open block, the label whose stop is still to come.
// Brace matching is by the text alone, as the scan that passes statements does it. Tested in
// tests/unit/token_stream_test.cpp.
#include <cstdint>
#include <cstring>
#include "lexer/label_stretch.h"

namespace {

// Labels in blocks nested deeper than this get no record (their stretches are scanned).
constexpr int TRACKED_DEPTH = 64;

struct OpenLabel {
    int End;   // offset behind the label token; -1 when the block has no label open
    int Line;  // line ends before it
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
    std::memcpy(walk->Tokens + label->End - LABEL_STRETCH_BYTES, &stretch, sizeof stretch);
    label->End = -1;
}

}  // namespace

void RecordLabelStretches(unsigned char *tokens) {
    StretchWalk walk;
    walk.Tokens = tokens;
    walk.Open[0].End = -1;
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
            std::memset(tokens + at + 2, 0, LABEL_STRETCH_BYTES);  // no record until its stop is met
            if (open != nullptr) {
                CloseLabel(&walk, open, at);
                *open = OpenLabel{at + width, walk.Line};
            }
            walk.LastBlocker = at;
        } else if (kind == PassCloseBrace) {
            if (open != nullptr)
                CloseLabel(&walk, open, at);
            if (depth > 0)
                depth--;
        } else if (kind == PassOpenBrace) {
            depth++;
            if (depth <= TRACKED_DEPTH)
                walk.Open[depth].End = -1;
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
        LabelStretch stretch = LabelStretchAt(copy + at);
        if (at + LABEL_TOKEN_BYTES + static_cast<int64_t>(stretch.Length) >= byteCount) {
            stretch.Flags = 0;
            std::memcpy(copy + at + 2, &stretch, sizeof stretch);
        }
    }
}
