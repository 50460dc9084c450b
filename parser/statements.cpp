// The statement engine: InterpretStatement reads one statement and, while the cursor's mode is
// ModeExecute, runs it as it reads it; in every other mode it only parses it. Control transfer
// is done by changing the mode only. Blocks, if, labels, return, goto, #include and delete live
// here; loops are in loops.cpp, switch in switch_statement.cpp, declarations and definitions in
// declarations.cpp, functions.cpp and macros.cpp. Nothing is compiled or cached; statements of a
// function body that cannot take effect are passed by a token scan (PassBlockStatements).
// Tested by the program tests under tests/programs/statements.
#include "core/host_stack.h"
#include "core/symbol_table.h"
#include "driver/errors.h"
#include "driver/platform.h"
#include "expression/call.h"
#include "expression/expression.h"
#include "expression/values.h"
#include "parser/declarations.h"
#include "parser/parser.h"
#include "parser/statement_forms.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// expression-statement: expression ";"   (the cursor is back at the statement's first token)
void InterpretExpressionStatement(ParserCursor *cursor) { ExpressionRunAfterName(cursor, nullptr, nullptr); }

// identifier-statement: typedef-name declaration | label ":" | expression-statement
// A name that is neither visible nor followed by ':' but by another identifier is a declaration
// whose typedef has not run: a function body is parsed in ModeSkip when it is defined, before
// its local typedefs exist. Returns whether the closing ';' is still to be read.
bool InterpretIdentifierStatement(ParserCursor *cursor, const CursorPlace &start, SharedString name) {
    ValueCell *visible = VisibleValue(name);
    if (visible == nullptr) {
        TokenCode next = GetToken(cursor, nullptr, false);
        if (next == TokenColon) {
            GetToken(cursor, nullptr, true);
            if (cursor->CurrentMode == ModeGoto && cursor->GotoLabel == name)
                cursor->CurrentMode = ModeExecute;
            return false;
        }
        if (next == TokenIdentifier && !ModeDefinesNames(cursor->CurrentMode)) {
            CursorReturnTo(cursor, start);
            return InterpretDeclaration(cursor, TokenIdentifier);
        }
    } else if (visible->Type->Kind == KindTypeName) {
        CursorReturnTo(cursor, start);
        return InterpretDeclaration(cursor, TokenIdentifier);
    } else {
        // The commonest statement, an expression that begins with a visible name (x = ...;):
        // the reader goes on from the name without reading it again.
        ExpressionRunAfterName(cursor, name, visible);
        return true;
    }
    CursorReturnTo(cursor, start);
    InterpretExpressionStatement(cursor);
    return true;
}

// if-statement: "if" "(" expression ")" statement ["else" statement]
// Outside ModeExecute the condition reads as 0: the then-part is skipped and a search for a
// case or label goes on into the else-part only.
void InterpretIf(ParserCursor *cursor) {
    ExpectToken(cursor, TokenOpenParen, "'(' expected");
    bool condition = ParseIntegerExpression(cursor) != 0;
    ExpectToken(cursor, TokenCloseParen, "')' expected");
    if (InterpretStatementIf(cursor, condition, true) != StatementParsed)
        ErrorAtCursor(cursor, "statement expected");
    if (GetToken(cursor, nullptr, false) != TokenKeywordElse)
        return;
    GetToken(cursor, nullptr, true);
    if (InterpretStatementIf(cursor, !condition, true) != StatementParsed)
        ErrorAtCursor(cursor, "statement expected");
}

// return-statement: "return" [expression] ";"
void InterpretReturn(ParserCursor *cursor) {
    ValueCell *value;
    if (cursor->CurrentMode != ModeExecute) {
        ExpressionParse(cursor, &value);
        return;
    }
    // A text's top level has no frame and so no place for a result.
    if (TopFrame == nullptr || TopFrame->ResultSlot == nullptr)
        ErrorAtCursor(cursor, "return outside of a function");
    ValueCell *resultSlot = TopFrame->ResultSlot;
    bool hasValue = ExpressionParse(cursor, &value);
    if (resultSlot->Type->Kind != KindVoid) {
        if (!hasValue)
            ErrorAtCursor(cursor, "value required in return");
        StoreConverted(cursor, resultSlot, value, nullptr, 0);
        ValuePop(cursor, value);
    } else if (hasValue) {
        ErrorAtCursor(cursor, "value in return from a void function");
    }
    cursor->CurrentMode = ModeReturn;
}

// goto-statement: "goto" identifier ";"   (the search for the label goes forward only)
void InterpretGoto(ParserCursor *cursor) {
    const unsigned char *bytes;
    if (ReadToken(cursor, &bytes, true) != TokenIdentifier)
        ErrorAtCursor(cursor, "identifier expected");
    if (cursor->CurrentMode != ModeExecute)
        return;
    cursor->GotoLabel = NameInToken(bytes);
    cursor->CurrentMode = ModeGoto;
}

// include-line: "#include" string-literal   (in every mode, also in skipped code)
void InterpretInclude(ParserCursor *cursor) {
    ValueCell *value;
    if (GetToken(cursor, &value, true) != TokenStringLiteral)
        ErrorAtCursor(cursor, "\"filename.h\" expected");
    IncludeHeader(LoadValue<SharedString>(value->Data));
}

// delete-statement: "delete" identifier ";"
// The value leaves GlobalSymbols at once but is freed only at shut-down: a running function's
// body or a pending lvalue of an expression may still refer to it.
void InterpretDelete(ParserCursor *cursor) {
    const unsigned char *bytes;
    if (ReadToken(cursor, &bytes, true) != TokenIdentifier)
        ErrorAtCursor(cursor, "identifier expected");
    if (cursor->CurrentMode != ModeExecute)
        return;
    SharedString name = NameInToken(bytes);
    ValueCell *removed = TableRemove(&GlobalSymbols, name);
    if (removed == nullptr)
        ErrorAtCursor(cursor, "'%s' is not defined", name);
    KeepUntilShutdown(removed);
}

// Sets `mode` for a break or continue that runs.
void Transfer(ParserCursor *cursor, ExecMode mode) {
    if (cursor->CurrentMode == ModeExecute)
        cursor->CurrentMode = mode;
}

}  // namespace

void ExpectTokenRead(ParserCursor *cursor, TokenCode expected, const char *message) {
    if (GetToken(cursor, nullptr, true) != expected)
        ErrorAtCursor(cursor, message);
}

// statement: one of the forms of the dispatch below; a token that begins none is put back.
StatementResult InterpretStatement(ParserCursor *cursor, bool checkSemicolon) {
    HostStackCheck(cursor);
    // An interactive cursor without a line reads one first, so that putting the statement
    // back keeps the new line's numbering.
    if (cursor->Pos == nullptr && GetToken(cursor, nullptr, false) == TokenEndOfSource)
        return StatementAtEnd;
    CursorPlace start = CursorPlaceOf(cursor);
    const unsigned char *bytes;
    TokenCode token = ReadToken(cursor, &bytes, true);
    bool needsSemicolon = true;
    switch (token) {
    case TokenIdentifier:
        needsSemicolon = InterpretIdentifierStatement(cursor, start, NameInToken(bytes));
        break;
    case TokenAmpersand:
    case TokenStar:
    case TokenPlusPlus:
    case TokenMinusMinus:
    case TokenOpenParen:
        CursorReturnTo(cursor, start);
        InterpretExpressionStatement(cursor);
        break;
    case TokenOpenBrace:
        InterpretBlock(cursor, false, true);
        needsSemicolon = false;
        break;
    case TokenKeywordInt:
    case TokenKeywordChar:
    case TokenKeywordFloat:
    case TokenKeywordDouble:
    case TokenKeywordVoid:
    case TokenKeywordEnum:
    case TokenKeywordLong:
    case TokenKeywordSigned:
    case TokenKeywordShort:
    case TokenKeywordStatic:
    case TokenKeywordAuto:
    case TokenKeywordRegister:
    case TokenKeywordExtern:
    case TokenKeywordStruct:
    case TokenKeywordUnion:
    case TokenKeywordUnsigned:
        CursorReturnTo(cursor, start);
        needsSemicolon = InterpretDeclaration(cursor, token);
        break;
    case TokenKeywordTypedef: DefineTypedef(cursor); break;
    case TokenKeywordIf:
        InterpretIf(cursor);
        needsSemicolon = false;
        break;
    case TokenKeywordWhile:
        InterpretWhile(cursor);
        needsSemicolon = false;
        break;
    case TokenKeywordDo: InterpretDo(cursor); break;
    case TokenKeywordFor:
        InterpretFor(cursor);
        needsSemicolon = false;
        break;
    case TokenKeywordSwitch:
        InterpretSwitch(cursor);
        needsSemicolon = false;
        break;
    case TokenKeywordCase:
        InterpretCase(cursor);
        needsSemicolon = false;
        break;
    case TokenKeywordDefault:
        InterpretDefault(cursor);
        needsSemicolon = false;
        break;
    case TokenKeywordBreak: Transfer(cursor, ModeBreak); break;
    case TokenKeywordContinue: Transfer(cursor, ModeContinue); break;
    case TokenKeywordReturn: InterpretReturn(cursor); break;
    case TokenKeywordGoto: InterpretGoto(cursor); break;
    case TokenSemicolon: return StatementParsed;
    case TokenDirectiveDefine:
        DefineMacro(cursor);
        needsSemicolon = false;
        break;
    case TokenDirectiveInclude:
        InterpretInclude(cursor);
        needsSemicolon = false;
        break;
    case TokenKeywordDelete: InterpretDelete(cursor); break;
    case TokenEndOfSource: return StatementAtEnd;
    default: CursorReturnTo(cursor, start); return StatementAbsent;
    }
    if (needsSemicolon && checkSemicolon)
        ExpectToken(cursor, TokenSemicolon, "';' expected");
    return StatementParsed;
}

StatementResult InterpretStatementIf(ParserCursor *cursor, bool condition, bool checkSemicolon) {
    ExecMode saved = cursor->CurrentMode;
    if (saved != ModeSkip && condition)
        return InterpretStatement(cursor, checkSemicolon);
    // A skipped statement of a function body can report nothing new: passed without being read.
    if (checkSemicolon && PassSkippedStatement(cursor))
        return StatementParsed;
    if (saved == ModeSkip)
        return InterpretStatement(cursor, checkSemicolon);
    cursor->CurrentMode = ModeSkip;
    StatementResult result = InterpretStatement(cursor, checkSemicolon);
    cursor->CurrentMode = saved;
    return result;
}

namespace {

// Where the tokens were parsed whole before (a function body), the statements of a block that
// cannot take effect in the cursor's mode are passed without being read: they can report
// nothing new. Outside execution and a label search the rest of the block (blockStart: behind
// its '{') is only parsed; a case search passes the simple statements up to the next label.
void PassStatementsWithoutEffect(ParserCursor *cursor, const CursorPlace &blockStart) {
    ExecMode mode = cursor->CurrentMode;
    if (mode == ModeExecute || mode == ModeGoto) [[likely]]
        return;
    if (mode == ModeCaseSearch)
        PassBlockStatements(cursor, true);
    else
        PassRestOfBlock(cursor, blockStart);
}

// Whether a '}' of a text comes next, the line ends before it passed: the commonest end of a
// block, seen here in line instead of by reading a statement that is not there.
bool AtCloseBrace(ParserCursor *cursor) {
    unsigned char *pos = PassToNextToken(cursor);
    return pos != nullptr && pos[0] == TokenCloseBrace;
}

}  // namespace

// block: "{" { statement } "}"   (opens no scope: its declarations belong to the running call)
ExecMode InterpretBlock(ParserCursor *cursor, bool absorbOpenBrace, bool condition) {
    if (absorbOpenBrace)
        ExpectToken(cursor, TokenOpenBrace, "'{' expected");
    CursorPlace start = CursorPlaceOf(cursor);
    ExecMode saved = cursor->CurrentMode;
    bool skipped = saved == ModeSkip || !condition;
    if (skipped)
        cursor->CurrentMode = ModeSkip;
    for (;;) {
        PassStatementsWithoutEffect(cursor, start);
        if (AtCloseBrace(cursor) || InterpretStatement(cursor, true) != StatementParsed)
            break;
    }
    if (skipped)
        cursor->CurrentMode = saved;
    ExpectToken(cursor, TokenCloseBrace, "'}' expected");
    return cursor->CurrentMode;
}
