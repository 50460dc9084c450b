// The list of tokenised interactive lines behind the token reader (interactive_lines.cpp).
// Only the lexer's own files use this header. Tested in tests/unit/token_stream_test.cpp.
#pragma once
#include "lexer/token_stream.h"

extern InputLine *InteractiveFirstLine;    // oldest line not yet released
extern InputLine *InteractiveLastLine;     // newest line
extern InputLine *InteractiveCurrentLine;  // the line whose tokens the reader is in
extern bool StatementPromptPending;        // the next line request shows the statement prompt

// Passes the line ends at the cursor, counting lines.
inline void SkipLineEnds(ParserCursor *cursor) {
    while (*cursor->Pos == TokenEndOfLine) {
        cursor->Line++;
        cursor->Pos += 2;
    }
}

// Where the next token of an interactive cursor is, reading new lines as needed; leaves
// cursor->Pos there. Null at the end of input, with the cursor unchanged.
unsigned char *InteractiveTokenPosition(ParserCursor *cursor);

// The line whose token buffer (its final TokenEndOfSource included) holds pos, or null.
InputLine *InteractiveLineContaining(const unsigned char *pos);
bool LineHolds(const InputLine *line, const unsigned char *pos);

// The tokens from `from` in line `first` up to `to` in a later line, each line without its
// final TokenEndOfSource: copied to out when out is not null; returns their byte count.
int GatherAcrossLines(InputLine *first, const unsigned char *from, const unsigned char *to, unsigned char *out);
