// Running a whole text: ParseSource tokenises it once and interprets its statements until it
// ends, each text with a cursor of its own (so a top-level break in one file does not reach
// the next). The token buffers and texts of files, and values removed by delete, are kept in
// lists until shut-down. The interactive loop is in interactive.cpp.
// Tested by the program tests under tests/programs/statements and tests/programs/driver.
#include <cstdlib>
#include "core/pool.h"
#include "core/report.h"
#include "lexer/tokenise.h"
#include "parser/parser.h"
#include "types/variables.h"

KeptSource *KeptSourceList;  // every text kept until shut-down, newest first

namespace {

// A value that delete took out of GlobalSymbols; freed at shut-down.
struct KeptValue {
    ValueCell *Value;
    KeptValue *Next;
};

KeptValue *KeptValueList;  // newest first

// Frees a text's tokens at the end of its run, also when an error leaves the run early.
struct TemporaryTokens {
    unsigned char *Tokens = nullptr;
    ~TemporaryTokens() { HeapFree(Tokens); }
};

// The record comes before the tokens, so the text is kept (and freed at shut-down) even when
// tokenising it fails.
KeptSource *KeepSource(const char *source, bool keepSource) {
    auto *kept = static_cast<KeptSource *>(HeapAlloc(sizeof(KeptSource)));
    if (kept == nullptr)
        ErrorAtCursor(nullptr, "out of memory");
    kept->SourceText = keepSource ? const_cast<char *>(source) : nullptr;
    kept->Next = KeptSourceList;
    KeptSourceList = kept;
    return kept;
}

}  // namespace

void ParseSource(const char *fileName, const char *source, int length, bool runIt, bool releaseNow, bool keepSource) {
    SharedString name = InternString(fileName);
    KeptSource *kept = releaseNow ? nullptr : KeepSource(source, keepSource);
    TemporaryTokens temporary;
    unsigned char *tokens = Tokenise(name, source, length, nullptr);
    if (releaseNow)
        temporary.Tokens = tokens;
    else
        kept->Tokens = tokens;
    ParserCursor cursor{};
    CursorInit(&cursor, source, tokens, name, runIt);
    StatementResult result;
    do {
        result = InterpretStatement(&cursor, true);
    } while (result == StatementParsed);
    if (result == StatementAbsent)
        ReportParseError(&cursor);
}

void ReportParseError(ParserCursor *cursor) {
    // The cursor was put back in front of the token; looking at it again places the report on
    // the token itself rather than on the end of the statement before it.
    GetToken(cursor, nullptr, false);
    ErrorAtCursor(cursor, "parse error");
}

void KeepUntilShutdown(ValueCell *value) {
    auto *kept = static_cast<KeptValue *>(HeapAlloc(sizeof(KeptValue)));
    if (kept == nullptr) {
        ValueFree(value);
        ErrorAtCursor(nullptr, "out of memory");
    }
    kept->Value = value;
    kept->Next = KeptValueList;
    KeptValueList = kept;
}

void ReleaseKeptSources() {
    while (KeptSourceList != nullptr) {
        KeptSource *kept = KeptSourceList;
        KeptSourceList = kept->Next;
        HeapFree(kept->Tokens);
        std::free(kept->SourceText);
        HeapFree(kept);
    }
    while (KeptValueList != nullptr) {
        KeptValue *kept = KeptValueList;
        KeptValueList = kept->Next;
        ValueFree(kept->Value);
        HeapFree(kept);
    }
}
