// Parser entry points (files, generated texts, the interactive loop) and the statement engine.
// Tested by the program tests.
#pragma once
#include "lexer/token_stream.h"

struct ValueCell;

enum StatementResult : int {
    StatementAtEnd = 0,   // the token stream has ended
    StatementAbsent = 1,  // the next token begins no statement; the cursor stands before it
    StatementParsed = 2,  // one statement was parsed (and run, if the mode allowed)
};

struct KeptSource {
    unsigned char *Tokens;
    char *SourceText;  // the text itself when the caller asked for it to be kept
    KeptSource *Next;
};

// Every text kept until shut-down, newest first.
extern KeptSource *KeptSourceList;

void ParseSource(const char *fileName, const char *source, int length, bool runIt, bool releaseNow, bool keepSource);
void RunInteractive();
// "parse error" at the token that begins no statement.
[[noreturn]] void ReportParseError(ParserCursor *cursor);
void ReleaseKeptSources();
// Keeps a value that left GlobalSymbols (delete) until ReleaseKeptSources frees it.
void KeepUntilShutdown(ValueCell *value);

StatementResult InterpretStatement(ParserCursor *cursor, bool checkSemicolon);
StatementResult InterpretStatementIf(ParserCursor *cursor, bool condition, bool checkSemicolon);
ExecMode InterpretBlock(ParserCursor *cursor, bool absorbOpenBrace, bool condition);
// A function's body in ModeExecute, the cursor on its '{', read until it ends or returns: a cursor
// dropped after the call, which may not stand behind the '}' after a return.
void InterpretFunctionBody(ParserCursor *body);
void InterpretFor(ParserCursor *cursor);
