// The reserved words and their token codes. Words are recognised by their interned pointer,
// never by spelling, so a lookup is a pointer comparison per row. The integer-only
// configuration has no "double" and "float": they are identifiers there.
// Tested in tests/unit/tokenise_test.cpp.
#include "lexer/tokenise.h"

namespace {

// Maps reserved words to token codes through one table that both functions share.
// ReservedWordsInit interns each row's spelling and keeps the resulting pointer in the row;
// ReservedWordLookup then walks the rows for the pointer it is given. Init has to run before the
// first lookup: until then each SharedWord is null, so no interned word is found and keywords come
// back as TokenNone.
struct KeywordRow {
    const char *Word;
    TokenCode Token;
    SharedString SharedWord;  // filled by ReservedWordsInit
};

// Not const, because ReservedWordsInit writes the last column. Directive spellings include the
// '#', so a lookup must pass the whole "#if"; plain "if" is a different row. Row order does not
// affect the result, as the spellings are distinct.
KeywordRow ReservedWords[] = {
    {"#define", TokenDirectiveDefine, nullptr},
    {"#else", TokenDirectiveElse, nullptr},
    {"#endif", TokenDirectiveEndif, nullptr},
    {"#if", TokenDirectiveIf, nullptr},
    {"#ifdef", TokenDirectiveIfdef, nullptr},
    {"#ifndef", TokenDirectiveIfndef, nullptr},
    {"#include", TokenDirectiveInclude, nullptr},
    {"auto", TokenKeywordAuto, nullptr},
    {"break", TokenKeywordBreak, nullptr},
    {"case", TokenKeywordCase, nullptr},
    {"char", TokenKeywordChar, nullptr},
    {"continue", TokenKeywordContinue, nullptr},
    {"default", TokenKeywordDefault, nullptr},
    {"delete", TokenKeywordDelete, nullptr},
    {"do", TokenKeywordDo, nullptr},
#ifndef TARVO_INTEGER_ONLY
    {"double", TokenKeywordDouble, nullptr},
#endif
    {"else", TokenKeywordElse, nullptr},
    {"enum", TokenKeywordEnum, nullptr},
    {"extern", TokenKeywordExtern, nullptr},
#ifndef TARVO_INTEGER_ONLY
    {"float", TokenKeywordFloat, nullptr},
#endif
    {"for", TokenKeywordFor, nullptr},
    {"goto", TokenKeywordGoto, nullptr},
    {"if", TokenKeywordIf, nullptr},
    {"int", TokenKeywordInt, nullptr},
    {"long", TokenKeywordLong, nullptr},
    {"new", TokenKeywordNew, nullptr},
    {"register", TokenKeywordRegister, nullptr},
    {"return", TokenKeywordReturn, nullptr},
    {"short", TokenKeywordShort, nullptr},
    {"signed", TokenKeywordSigned, nullptr},
    {"sizeof", TokenSizeof, nullptr},
    {"static", TokenKeywordStatic, nullptr},
    {"struct", TokenKeywordStruct, nullptr},
    {"switch", TokenKeywordSwitch, nullptr},
    {"typedef", TokenKeywordTypedef, nullptr},
    {"union", TokenKeywordUnion, nullptr},
    {"unsigned", TokenKeywordUnsigned, nullptr},
    {"void", TokenKeywordVoid, nullptr},
    {"while", TokenKeywordWhile, nullptr},
};

#ifndef TARVO_INTEGER_ONLY
// 7 directives and 32 keywords; adding or removing a row means changing this count, and the one
// below unless the row is conditional.
static_assert(sizeof ReservedWords / sizeof ReservedWords[0] == 39);
#else
static_assert(sizeof ReservedWords / sizeof ReservedWords[0] == 37);
#endif

}  // namespace

void ReservedWordsInit() {
    // By reference, since a copied row would lose the pointer stored in it.
    for (KeywordRow &row : ReservedWords)
        row.SharedWord = InternString(row.Word);
}

// The word must itself come from the interning pool: the same letters in another buffer have
// another address and match no row.
TokenCode ReservedWordLookup(SharedString word) {
    for (const KeywordRow &row : ReservedWords)
        if (row.SharedWord == word)
            return row.Token;
    // Reached only after comparing the full table, as for an ordinary identifier.
    return TokenNone;
}
