// Numbers, character literals and string literals, with escape processing and line
// continuations, for the tokeniser (tokenise.cpp). Values go to LexerValue; string literals are
// interned and registered in the string-literal table. Suffixes other than l/L are not
// recognised. Tested in tests/unit/tokenise_test.cpp.
#include <charconv>
#include <cmath>
#include "core/data_access.h"
#include "core/pool.h"
#include "core/report.h"
#include "lexer/scanner.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// The value of c as a digit of the base, or -1.
int DigitValue(char c, int base) {
    int digit;
    if (c >= '0' && c <= '9')
        digit = c - '0';
    else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
    else
        return -1;
    return digit < base ? digit : -1;
}

// Consumes the digits of the base at the read position; the value wraps at 32 bits.
uint32_t AccumulateDigits(SourceScanner *scanner, int base) {
    uint32_t value = 0;
    int digit;
    while (scanner->Pos != scanner->End && (digit = DigitValue(*scanner->Pos, base)) >= 0) {
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
        ConsumeChar(scanner);
    }
    return value;
}

// prefix: "0x" | "0X" (16) | "0b" | "0B" (2) | "0" followed by "." (10) | "0" (8) | nothing (10)
int ScanBase(SourceScanner *scanner) {
    if (!ConsumeIf(scanner, '0'))
        return 10;
    if (ConsumeIf(scanner, 'x') || ConsumeIf(scanner, 'X'))
        return 16;
    if (ConsumeIf(scanner, 'b') || ConsumeIf(scanner, 'B'))
        return 2;
    return scanner->Pos != scanner->End && *scanner->Pos == '.' ? 10 : 8;
}

#ifndef TARVO_INTEGER_ONLY
// The nearest double to a decimal literal, from its own characters (the digit-by-digit sum
// drifts, and the integer part has wrapped at 32 bits); beyond the double range the sum's own
// result (infinity or zero) stands.
double NearestDouble(const char *start, const char *end, double digitSum) {
    double nearest;
    auto [stop, error] = std::from_chars(start, end, nearest);
    return error == std::errc() ? nearest : digitSum;
}

// fraction: "." digit* [ ("e" | "E") ["-"] digit* ], digits of the number's own base; a "+"
// after the e is not part of the literal.
TokenCode ScanFraction(SourceScanner *scanner, const char *start, int base, int32_t integerPart) {
    ConsumeChar(scanner);
    double value = integerPart;
    double scale = 1.0 / base;
    int digit;
    while (scanner->Pos != scanner->End && (digit = DigitValue(*scanner->Pos, base)) >= 0) {
        value += digit * scale;
        scale /= base;
        ConsumeChar(scanner);
    }
    if (ConsumeIf(scanner, 'e') || ConsumeIf(scanner, 'E')) {
        bool negative = ConsumeIf(scanner, '-');
        int32_t exponent = WrapInt(AccumulateDigits(scanner, base));
        value *= std::pow(base, static_cast<double>(negative ? WrapNeg(exponent) : exponent));
    }
    if (base == 10)
        value = NearestDouble(start, scanner->Pos, value);
    LexerValue.Type = &DoubleType;
    StoreValue(LexerValue.Data, value);
    return TokenFloatLiteral;
}
#endif

// Skips line continuations (backslash LF, backslash CR LF) at p.
const char *SkipContinuations(const char *p, const char *end) {
    for (;;) {
        if (end - p >= 2 && p[0] == '\\' && p[1] == '\n')
            p += 2;
        else if (end - p >= 3 && p[0] == '\\' && p[1] == '\r' && p[2] == '\n')
            p += 3;
        else
            return p;
    }
}

// Up to maxDigits digits of the base at *p, onto value.
int AccumulateEscapeDigits(const char **p, const char *end, int base, int maxDigits, int value) {
    int digit;
    for (; maxDigits > 0 && *p != end && (digit = DigitValue(**p, base)) >= 0; maxDigits--, (*p)++)
        value = value * base + digit;
    return value;
}

// The value of the escape whose letter c has just been read (after a backslash).
int EscapeValue(char c, const char **p, const char *end) {
    switch (c) {
    case 'a': return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    case '0': case '1': case '2': case '3': return AccumulateEscapeDigits(p, end, 8, 2, c - '0') & 0xFF;
    case 'x': return AccumulateEscapeDigits(p, end, 16, 2, 0) & 0xFF;
    default: return static_cast<unsigned char>(c);  // \" \' \\ and every unknown escape
    }
}

// escaped-char: continuation* ( char-other-than-backslash | "\" escape-letter [digits] )
// Decodes one character at *p, not beyond end. Returns -1 when only continuations were left.
int DecodeEscapedChar(const char **p, const char *end) {
    *p = SkipContinuations(*p, end);
    if (*p == end)
        return -1;
    char c = *(*p)++;
    if (c != '\\')
        return static_cast<unsigned char>(c);
    if (*p == end)
        return '\\';
    c = *(*p)++;
    return EscapeValue(c, p, end);
}

// Where a literal that starts at p ends: at its closing delimiter (not consumed) or the end of
// the text. A backslash escapes the character after it.
const char *FindLiteralEnd(const char *p, const char *end, char closing) {
    while (p != end && *p != closing)
        p += (*p == '\\' && end - p >= 2) ? 2 : 1;
    return p;
}

// The interned characters of the literal source [start, end) after escape processing.
SharedString DecodeStringLiteral(SourceScanner *scanner, const char *start, const char *end) {
    int sourceLength = static_cast<int>(end - start);
    // A literal too long for the stack that is left is decoded in a heap block.
    auto *decoded = static_cast<char *>(StackAlloc(sourceLength));
    bool onHeap = decoded == nullptr;
    if (onHeap)
        decoded = static_cast<char *>(HeapAlloc(static_cast<size_t>(sourceLength)));
    if (decoded == nullptr)
        ErrorAtLexer(scanner, "out of memory");
    int length = 0;
    for (const char *p = start; p != end;) {
        int c = DecodeEscapedChar(&p, end);
        if (c >= 0)
            decoded[length++] = static_cast<char>(c);
    }
    SharedString text = InternText(decoded, length);
    if (onHeap)
        HeapFree(decoded);
    else
        StackPop(decoded, sourceLength);
    return text;
}

// Equal literals share one table entry, a heap cell over the shared string itself.
void RegisterStringLiteral(SharedString text) {
    if (StringLiteralFind(text) != nullptr)
        return;
    ValueCell *cell = ValueAllocData(nullptr, 0, false, nullptr, true);
    cell->Type = CharArrayType;
    cell->Data = reinterpret_cast<unsigned char *>(const_cast<char *>(text));
    StringLiteralAdd(text, cell);
}

// The integer value of a number: 0 to 255 are character literals, everything else an int.
TokenCode SetIntegerValue(uint32_t value) {
    if (value <= 255) {
        LexerValue.Type = &CharType;
        LexerValue.Data[0] = static_cast<unsigned char>(value);
        return TokenCharLiteral;
    }
    LexerValue.Type = &IntType;
    StoreInt(LexerValue.Data, WrapInt(value));
    return TokenIntegerLiteral;
}

}  // namespace

// number: prefix digit* [ "l" | "L" | fraction ]
TokenCode ScanNumber(SourceScanner *scanner) {
    [[maybe_unused]] const char *start = scanner->Pos;
    int base = ScanBase(scanner);
    uint32_t value = AccumulateDigits(scanner, base);
    TokenCode token = SetIntegerValue(value);
    if (ConsumeIf(scanner, 'l') || ConsumeIf(scanner, 'L'))
        return token;
#ifndef TARVO_INTEGER_ONLY
    if (scanner->Pos != scanner->End && *scanner->Pos == '.')
        return ScanFraction(scanner, start, base, WrapInt(value));
#endif
    return token;
}

// char-literal: "'" escaped-char "'" (the opening quote is already consumed)
TokenCode ScanCharLiteral(SourceScanner *scanner) {
    const char *pos = scanner->Pos;
    int value = DecodeEscapedChar(&pos, scanner->End);
    ConsumeOwingLineEnds(scanner, pos);
    LexerValue.Type = &CharType;
    LexerValue.Data[0] = static_cast<unsigned char>(value >= 0 ? value : '\\');
    if (scanner->Pos != scanner->End && !ConsumeIf(scanner, '\''))
        ErrorAtLexer(scanner, "expected \"'\"");
    return TokenCharLiteral;
}

// string-literal: '"' escaped-char* '"', or after #include: "<" escaped-char* ">"
// (the opening delimiter is already consumed; an unterminated literal ends with the text)
TokenCode ScanStringLiteral(SourceScanner *scanner, char closing) {
    const char *start = scanner->Pos;
    const char *end = FindLiteralEnd(start, scanner->End, closing);
    ConsumeOwingLineEnds(scanner, end);
    SharedString text = DecodeStringLiteral(scanner, start, end);
    RegisterStringLiteral(text);
    LexerValue.Type = CharPointerType;
    StorePointer(LexerValue.Data, text);
    ConsumeIf(scanner, closing);
    return TokenStringLiteral;
}
