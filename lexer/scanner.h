// Pieces shared by the tokeniser's own files (tokenise.cpp, scan_literals.cpp): character
// classes, consuming characters with column and line counting, and the scanners of single
// tokens. Not for use outside the lexer. Tested through tests/unit/tokenise_test.cpp.
#pragma once
#include "lexer/tokenise.h"

// Character classes of the C locale over 7-bit ASCII; bytes with the high bit set are none of them.
inline bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsWordChar(char c) { return IsAsciiAlpha(c) || IsAsciiDigit(c) || c == '_'; }

// Consumes one character of the current line.
inline void ConsumeChar(SourceScanner *scanner) {
    scanner->Pos++;
    scanner->Column++;
}

// Consumes the next character when it is `expected`.
inline bool ConsumeIf(SourceScanner *scanner, char expected) {
    if (scanner->Pos == scanner->End || *scanner->Pos != expected)
        return false;
    ConsumeChar(scanner);
    return true;
}

// Consumes everything up to `to`, where a token's characters may run over line breaks (block
// comments, literals with continuations): every line feed counts a line and owes the reader
// one TokenEndOfLine, so line numbers stay right after the token.
void ConsumeOwingLineEnds(SourceScanner *scanner, const char *to);

// Reads one token; the value of a literal or identifier is left in LexerValue, whose address
// goes to *value.
TokenCode ScanToken(SourceScanner *scanner, ValueCell **value);

// The literal scanners of scan_literals.cpp. Each starts at the read position: a number at its
// first digit, a character literal or string literal just after its opening delimiter.
TokenCode ScanNumber(SourceScanner *scanner);
TokenCode ScanCharLiteral(SourceScanner *scanner);
TokenCode ScanStringLiteral(SourceScanner *scanner, char closing);
