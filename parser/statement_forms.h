// The statement forms behind the dispatch of InterpretStatement (statements.cpp): jumps
// (jump_statements.cpp), loops (loops.cpp), switch and its labels (switch_statement.cpp), and
// the small token helpers they share. For the parser's own files only. Tested by the program
// tests under tests/programs/statements.
#pragma once
#include "core/data_access.h"
#include "lexer/token_stream.h"
#include "parser/parser.h"
#include "types/variables.h"

// The name held by an identifier's value cell (LexerValue right after the read).
inline SharedString IdentifierValueName(ValueCell *value) { return LoadValue<SharedString>(value->Data); }

// Whether declarations met in this mode create their names: variables and typedefs exist in
// ModeExecute and in ModeGoto, so they are there when a sought label is reached.
inline bool ModeDefinesNames(ExecMode mode) { return mode == ModeExecute || mode == ModeGoto; }

// The whole reader behind ExpectToken.
void ExpectTokenRead(ParserCursor *cursor, TokenCode expected, const char *message);

// Reads the next token; reports `message` at the cursor when it is not `expected`. The token
// expected standing right at the cursor of a text, the common case, is taken here in line.
inline void ExpectToken(ParserCursor *cursor, TokenCode expected, const char *message) {
    unsigned char *pos = PassToNextToken(cursor);
    if (pos != nullptr && pos[0] == expected) [[likely]] {
        cursor->Column = pos[1];
        cursor->Pos = pos + TokenWidthOfOrdinary(expected);
        return;
    }
    ExpectTokenRead(cursor, expected, message);
}

// Each form reads the rest of a statement whose first token (token) the dispatcher read; start:
// where the cursor stood before it. checkSemicolon: whether a closing ';' is read (not after a
// for's increment). Out of line, each behind its own entry of the dispatch table
// (statements.cpp), so that the commonest statements pay for no other form's registers and
// frame.
using StatementForm = StatementResult (*)(ParserCursor *cursor, CursorPlace start, TokenCode token,
                                          bool checkSemicolon);

inline StatementResult EndWithSemicolon(ParserCursor *cursor, bool checkSemicolon) {
    if (checkSemicolon)
        ExpectToken(cursor, TokenSemicolon, "';' expected");
    return StatementParsed;
}

// The forms of jump_statements.cpp: break and continue (token tells which), return, goto.
StatementResult TransferStatement(ParserCursor *cursor, CursorPlace start, TokenCode token, bool checkSemicolon);
StatementResult ReturnStatement(ParserCursor *cursor, CursorPlace start, TokenCode token, bool checkSemicolon);
StatementResult GotoStatement(ParserCursor *cursor, CursorPlace start, TokenCode token, bool checkSemicolon);
// ReturnStatement in ModeExecute with its ';' to be read, the return token read.
StatementResult RunReturnStatement(ParserCursor *cursor);

// InterpretStatementIf(cursor, condition, true) with the statement that runs dispatched in place
// of a call to InterpretStatement, a block that runs read at once: for a body read on every pass
// of a loop.
StatementResult InterpretLoopBody(ParserCursor *cursor, bool condition);

// Each reads the statement after its keyword (already consumed); the closing ';' of "do" is
// left to the dispatcher.
void InterpretWhile(ParserCursor *cursor);
void InterpretDo(ParserCursor *cursor);
void InterpretSwitch(ParserCursor *cursor);
void InterpretCase(ParserCursor *cursor);
void InterpretDefault(ParserCursor *cursor);
