// The one-pass tokeniser: a text becomes a token buffer of code byte, column byte and inline
// value (or a stretch record) per token, ending with TokenEndOfSource. This file builds the
// buffer and scans words, operators, white space and comments, and tracks the #define / #include
// line states; numbers and literals are in scan_literals.cpp, the stretch records are written by
// label_stretches.cpp. It never reads a token buffer (token_stream.cpp does).
// Tested in tests/unit/tokenise_test.cpp and tests/programs/lexer/.
#include <climits>
#include <cstring>
#include "core/data_access.h"
#include "core/internal_check.h"
#include "core/pool.h"
#include "core/report.h"
#include "lexer/label_stretch.h"
#include "lexer/scanner.h"
#include "types/variables.h"

namespace {

alignas(16) unsigned char LexerValueData[16];  // room for the widest literal value (a double)

// What one token can add to a buffer.
constexpr int MAX_TOKEN_BYTES = MaxTokenBytes();

// The buffer is built at the top of the interpreter stack. Short tokens with pointer-sized
// values ("1.f,2.f", "a;b;") can need more than the first reservation of 4 bytes per source
// character, so the reservation grows in place before any token could overrun it. A text too
// large for the stack that is left is built in a heap block instead, so the size of a program
// is not bounded by the interpreter stack.
struct TokenScratch {
    unsigned char *Start;
    int ReserveSpace;  // bytes reserved, a granule multiple, so a further reservation joins on
    int MemUsed;       // bytes written
    bool OnHeap;
};

// Moves the scratch space into a heap block of the given size.
void MoveScratchToHeap(SourceScanner *scanner, TokenScratch *scratch, int size) {
    auto *block = static_cast<unsigned char *>(HeapAlloc(static_cast<size_t>(size)));
    if (block == nullptr)
        ErrorAtLexer(scanner, "out of memory");
    if (scratch->Start != nullptr) {
        std::memcpy(block, scratch->Start, static_cast<size_t>(scratch->MemUsed));
        if (scratch->OnHeap)
            HeapFree(scratch->Start);
        else
            StackPop(scratch->Start, scratch->ReserveSpace);
    }
    scratch->Start = block;
    scratch->ReserveSpace = size;
    scratch->OnHeap = true;
}

// Reserves 4 bytes per remaining source character plus 16, joined onto what is reserved already.
void ReserveScratch(SourceScanner *scanner, TokenScratch *scratch) {
    long long wanted = static_cast<long long>(scanner->End - scanner->Pos) * 4 + 16;
    if (wanted + scratch->ReserveSpace > INT_MAX - STACK_GRANULE)
        ErrorAtLexer(scanner, "out of memory");
    int size = RoundToGranule(static_cast<int>(wanted));
    auto *Grown = scratch->OnHeap ? nullptr : static_cast<unsigned char *>(StackAlloc(size));
    if (Grown == nullptr) {
        MoveScratchToHeap(scanner, scratch, scratch->ReserveSpace + size);
        return;
    }
    if (scratch->Start == nullptr)
        scratch->Start = Grown;
    // Nothing else stays on the stack while a text is tokenised, so the new space adjoins.
    INTERNAL_CHECK("lex", Grown == scratch->Start + scratch->ReserveSpace);
    scratch->ReserveSpace += size;
}

void WriteToken(TokenScratch *scratch, TokenCode token, uint8_t columnByte, const ValueCell *value) {
    unsigned char *out = scratch->Start + scratch->MemUsed;
    out[0] = token;
    out[1] = columnByte;
    auto valueSize = static_cast<size_t>(TokenValueSize(token));
    if (TokenHasValue(token))
        std::memcpy(out + 2, value->Data, valueSize);
    else
        std::memset(out + 2, 0, valueSize);  // a stretch record, written once the text is read
    scratch->MemUsed += 2 + valueSize;
}

// Builds the buffer of a prepared scanner and returns it as a heap block of exactly its size.
unsigned char *TokeniseState(SourceScanner *scanner, int *byteCount) {
    TokenScratch scratch{nullptr, 0, 0, false};
    ReserveScratch(scanner, &scratch);
    uint8_t columnByte = 0;
    TokenCode token;
    do {
        if (scratch.ReserveSpace - scratch.MemUsed < MAX_TOKEN_BYTES)
            ReserveScratch(scanner, &scratch);
        ValueCell *value;
        token = ScanToken(scanner, &value);
        WriteToken(&scratch, token, columnByte, value);
        columnByte = static_cast<uint8_t>(scanner->Column);
    } while (token != TokenEndOfSource);

    int ReserveSpace = scratch.ReserveSpace, MemUsed = scratch.MemUsed;
    INTERNAL_CHECK("lex", ReserveSpace >= MemUsed);
    auto *tokens = static_cast<unsigned char *>(HeapAlloc(static_cast<size_t>(MemUsed)));
    if (tokens == nullptr)
        ErrorAtLexer(scanner, "out of memory");
    std::memcpy(tokens, scratch.Start, static_cast<size_t>(MemUsed));
    RecordStretches(tokens);
    if (scratch.OnHeap)
        HeapFree(scratch.Start);
    else
        StackPop(scratch.Start, ReserveSpace);
    if (byteCount != nullptr)
        *byteCount = MemUsed;
    return tokens;
}

// White space up to the next token. A line feed is itself a token: returns true after it.
bool SkipBlanksToLineEnd(SourceScanner *scanner) {
    while (scanner->Pos != scanner->End && IsAsciiSpace(*scanner->Pos)) {
        if (*scanner->Pos == '\n') {
            scanner->Pos++;
            scanner->Line++;
            scanner->Column = 0;
            scanner->DirectiveState = DirectiveNone;
            return true;
        }
        if (scanner->DirectiveState == DirectiveAfterDefine || scanner->DirectiveState == DirectiveAwaitName)
            scanner->DirectiveState = DirectiveAwaitName;
        else if (scanner->DirectiveState == DirectiveAfterName)
            scanner->DirectiveState = DirectiveNone;
        ConsumeChar(scanner);
    }
    return false;
}

// word: ( letter | "_" | "#" ) ( letter | digit | "_" )*
TokenCode ScanWord(SourceScanner *scanner) {
    const char *start = scanner->Pos;
    const char *pos = start + 1;
    while (pos != scanner->End && IsWordChar(*pos))
        pos++;
    scanner->Column += static_cast<int>(pos - start);
    scanner->Pos = pos;
    SharedString word = InternText(start, static_cast<int>(pos - start));
    LexerValue.Type = nullptr;
    StorePointer(LexerValue.Data, word);

    TokenCode reserved = ReservedWordLookup(word);
    if (reserved == TokenDirectiveDefine)
        scanner->DirectiveState = DirectiveAfterDefine;
    else if (reserved == TokenDirectiveInclude)
        scanner->DirectiveState = DirectiveAfterInclude;
    if (reserved != TokenNone)
        return reserved;
    if (scanner->DirectiveState == DirectiveAwaitName)
        scanner->DirectiveState = DirectiveAfterName;
    return TokenIdentifier;
}

// line-comment: "//" any characters up to (not including) the next line feed
void SkipLineComment(SourceScanner *scanner) {
    const char *end = static_cast<const char *>(
        std::memchr(scanner->Pos, '\n', static_cast<size_t>(scanner->End - scanner->Pos)));
    ConsumeOwingLineEnds(scanner, end != nullptr ? end : scanner->End);
}

// block-comment: "/*" any characters up to the first "*/" (or the end of the text)
void SkipBlockComment(SourceScanner *scanner) {
    const char *pos = scanner->Pos;
    while (pos != scanner->End && !(pos[0] == '*' && pos + 1 != scanner->End && pos[1] == '/'))
        pos++;
    ConsumeOwingLineEnds(scanner, pos != scanner->End ? pos + 2 : pos);
    scanner->DirectiveState = DirectiveNone;
}

// "/" "/=" and the two comment openers; a comment gives TokenNone, which means "scan again".
TokenCode ScanSlash(SourceScanner *scanner) {
    if (ConsumeIf(scanner, '='))
        return TokenSlashAssign;
    if (ConsumeIf(scanner, '/')) {
        SkipLineComment(scanner);
        return TokenNone;
    }
    if (ConsumeIf(scanner, '*')) {
        SkipBlockComment(scanner);
        return TokenNone;
    }
    return TokenSlash;
}

// "<" "<=" "<<" "<<=", or a header name in angle brackets right after #include
TokenCode ScanLess(SourceScanner *scanner) {
    if (scanner->DirectiveState == DirectiveAfterInclude)
        return ScanStringLiteral(scanner, '>');
    if (ConsumeIf(scanner, '='))
        return TokenLessEqual;
    if (ConsumeIf(scanner, '<'))
        return ConsumeIf(scanner, '=') ? TokenShiftLeftAssign : TokenShiftLeft;
    return TokenLess;
}

// ">" ">=" ">>" ">>="
TokenCode ScanGreater(SourceScanner *scanner) {
    if (ConsumeIf(scanner, '='))
        return TokenGreaterEqual;
    if (ConsumeIf(scanner, '>'))
        return ConsumeIf(scanner, '=') ? TokenShiftRightAssign : TokenShiftRight;
    return TokenGreater;
}

// "." or "..."; two dots are two TokenDot, and ".5" is a dot and a number.
TokenCode ScanDot(SourceScanner *scanner) {
    if (scanner->End - scanner->Pos >= 2 && scanner->Pos[0] == '.' && scanner->Pos[1] == '.') {
        ConsumeChar(scanner);
        ConsumeChar(scanner);
        return TokenEllipsis;
    }
    return TokenDot;
}

// "(": directly after the macro name of a #define line it opens the parameter list.
TokenCode ScanOpenParen(SourceScanner *scanner) {
    TokenCode token = scanner->DirectiveState == DirectiveAfterName ? TokenMacroOpenParen : TokenOpenParen;
    scanner->DirectiveState = DirectiveNone;
    return token;
}

// An operator, punctuator, literal opener or comment, decided by its first character.
TokenCode ScanOperator(SourceScanner *scanner) {
    char c = *scanner->Pos;
    ConsumeChar(scanner);
    switch (c) {
    case ',': return TokenComma;
    case ';': return TokenSemicolon;
    case '?': return TokenQuestion;
    case ':': return TokenColon;
    case '~': return TokenTilde;
    case '{': return TokenOpenBrace;
    case '}': return TokenCloseBrace;
    case '[': return TokenOpenSquare;
    case ']': return TokenCloseSquare;
    case ')': return TokenCloseParen;
    case '(': return ScanOpenParen(scanner);
    case '=': return ConsumeIf(scanner, '=') ? TokenEqualEqual : TokenAssign;
    case '!': return ConsumeIf(scanner, '=') ? TokenNotEqual : TokenNot;
    case '*': return ConsumeIf(scanner, '=') ? TokenStarAssign : TokenStar;
    case '%': return ConsumeIf(scanner, '=') ? TokenPercentAssign : TokenPercent;
    case '^': return ConsumeIf(scanner, '=') ? TokenCaretAssign : TokenCaret;
    case '+':
        return ConsumeIf(scanner, '=') ? TokenPlusAssign : ConsumeIf(scanner, '+') ? TokenPlusPlus : TokenPlus;
    case '-':
        return ConsumeIf(scanner, '=')   ? TokenMinusAssign
               : ConsumeIf(scanner, '>') ? TokenArrow
               : ConsumeIf(scanner, '-') ? TokenMinusMinus
                                         : TokenMinus;
    case '&':
        return ConsumeIf(scanner, '=')   ? TokenAmpersandAssign
               : ConsumeIf(scanner, '&') ? TokenLogicalAnd
                                         : TokenAmpersand;
    case '|': return ConsumeIf(scanner, '=') ? TokenBarAssign : ConsumeIf(scanner, '|') ? TokenLogicalOr : TokenBar;
    case '/': return ScanSlash(scanner);
    case '<': return ScanLess(scanner);
    case '>': return ScanGreater(scanner);
    case '.': return ScanDot(scanner);
    case '"': return ScanStringLiteral(scanner, '"');
    case '\'': return ScanCharLiteral(scanner);
    default: ErrorAtLexer(scanner, "illegal character '%c'", c);
    }
}

// One scanning step: a token, or TokenNone after a comment.
TokenCode ScanStep(SourceScanner *scanner) {
    if (scanner->PendingLineEnds > 0) {
        scanner->PendingLineEnds--;
        return TokenEndOfLine;
    }
    if (SkipBlanksToLineEnd(scanner))
        return TokenEndOfLine;
    if (scanner->Pos == scanner->End || *scanner->Pos == '\0')
        return TokenEndOfSource;
    char c = *scanner->Pos;
    if (IsAsciiAlpha(c) || c == '_' || c == '#')
        return ScanWord(scanner);
    if (IsAsciiDigit(c))
        return ScanNumber(scanner);
    return ScanOperator(scanner);
}

}  // namespace

ValueCell LexerValue{nullptr, LexerValueData, nullptr, 0, 0, 0};

void ConsumeOwingLineEnds(SourceScanner *scanner, const char *to) {
    for (; scanner->Pos != to; scanner->Pos++) {
        if (*scanner->Pos == '\n') {
            scanner->Line++;
            scanner->Column = 0;
            scanner->PendingLineEnds++;
        } else {
            scanner->Column++;
        }
    }
}

TokenCode ScanToken(SourceScanner *scanner, ValueCell **value) {
    *value = &LexerValue;
    TokenCode token;
    do
        token = ScanStep(scanner);
    while (token == TokenNone);
    return token;
}

unsigned char *Tokenise(SharedString fileName, const char *text, int length, int *byteCount) {
    // An interactive line is already on the screen behind its prompt (and its buffer is reused
    // for the next line), so its reports show no source line.
    const char *sourceText = fileName == EmptyString ? nullptr : text;
    SourceScanner scanner{text, text + length, fileName, 1, 1, sourceText, DirectiveNone, 0};
    // A script's "#!" line names its interpreter: a comment here, its line still counted.
    if (fileName != EmptyString && length >= 2 && text[0] == '#' && text[1] == '!')
        SkipLineComment(&scanner);
    return TokeniseState(&scanner, byteCount);
}
