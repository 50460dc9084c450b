// The one-pass tokeniser: a text becomes a token buffer of code byte, column byte and inline
// value (or label record) per token, ending with TokenEndOfSource. Tested in
// tests/unit/tokenise_test.cpp.
#pragma once
#include "core/shared_strings.h"
#include "lexer/tokens.h"

struct ValueCell;

enum DirectiveStage : int {
    DirectiveNone = 0,
    DirectiveAfterInclude = 1,
    DirectiveAfterDefine = 2,
    DirectiveAwaitName = 3,
    DirectiveAfterName = 4,
};

struct SourceScanner {
    const char *Pos;        // next character to read
    const char *End;        // one past the last character
    SharedString FileName;  // for error reports
    int Line;               // starts at 1
    int Column;             // 1 at the start of the text, 0 after every line break
    const char *SourceText; // first character of the text, for error reports
    DirectiveStage DirectiveState; // where the scanner stands in a #define or #include line
    int PendingLineEnds;    // TokenEndOfLine tokens owed for breaks inside comments and literals
};

// The one cell through which literal and identifier values are handed out.
extern ValueCell LexerValue;

unsigned char *Tokenise(SharedString fileName, const char *text, int length, int *byteCount);
void ReservedWordsInit();
TokenCode ReservedWordLookup(SharedString word);
