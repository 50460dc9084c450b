// The statement engine: InterpretStatement reads one statement's first token and hands the rest
// to its form through a table; while the cursor's mode is ModeExecute the form runs it as it
// reads it, in every other mode it only parses it. Control transfer is done by changing the mode
// only. Blocks, if, labels, expression statements, #include and delete live here; jumps are in
// jump_statements.cpp, loops in loops.cpp, switch in switch_statement.cpp, declarations and
// definitions in declarations.cpp, functions.cpp and macros.cpp. Nothing is compiled or cached;
// statements of a function body that cannot take effect are passed by a token scan
// (PassBlockStatements, PassSkippedStatement).
// Tested by the program tests under tests/programs/statements.
#include "core/host_stack.h"
#include "core/symbol_table.h"
#include "core/report.h"
#include "driver/platform.h"
#include "expression/expression.h"
#include "expression/shortcut_pointers.h"
#include "parser/declarations.h"
#include "parser/parser.h"
#include "parser/statement_forms.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// A case or default label next in tokens read before, where passing statements up to the next
// label would pass only line ends, which the label's reading passes as well.
bool LabelIsNext(const ParserCursor *cursor) {
    if (!cursor->ReadBefore || cursor->ReadsSlowly)
        return false;
    const unsigned char *pos = PastLineEnds(cursor->Pos);
    return pos[0] == TokenKeywordCase || pos[0] == TokenKeywordDefault;
}

// Where the tokens were parsed whole before (a function body), the statements of a block that
// cannot take effect in the cursor's mode are passed without being read: they can report
// nothing new. Outside execution and a label search the rest of the block (blockStart: behind
// its '{') is only parsed; a case search passes the simple statements up to the next label.
// True where a function's whole body (wholeBody) ends here: after a return, where the rest of
// it passes in one jump, which has no effect, and nothing reads the body's cursor once its call
// is done.
template <bool WholeBody>
bool PassStatementsWithoutEffect(ParserCursor *cursor, const CursorPlace &blockStart) {
    ExecMode mode = cursor->CurrentMode;
    if (mode == ModeExecute) [[likely]]
        return false;
    // A function's body is left after a return, its commonest end, so that is asked for next.
    if (WholeBody && mode == ModeReturn && RestOfBlockPassesAtOnce(cursor, blockStart))
        return true;
    if (mode == ModeGoto)
        return false;
    if (mode == ModeCaseSearch) {
        if (!LabelIsNext(cursor))  // as at a switch body's start: nothing to pass
            PassBlockStatements(cursor, true);
    } else {
        PassRestOfBlock(cursor, blockStart);
    }
    return false;
}

// Reads a '}' of a text that comes next, the line ends before it passed: the commonest end of
// a block, taken here in line instead of by reading a statement that is not there.
bool TakeCloseBrace(ParserCursor *cursor) {
    unsigned char *pos = PassToNextToken(cursor);
    if (pos == nullptr || pos[0] != TokenCloseBrace)
        return false;
    cursor->Column = pos[1];
    cursor->Pos = pos + TokenWidthOfOrdinary(TokenCloseBrace);
    return true;
}

// The statements of a block and its '}', the '{' read; of a function's whole body (wholeBody),
// up to a return.
template <bool WholeBody>
StatementResult ReadBlockBody(ParserCursor *cursor) {
    CursorPlace start = CursorPlaceOf(cursor);
    // A function's body begins in ModeExecute, so its first statement is read at once: an empty
    // body's '}' begins none and is then read as the block's end. The line ends before it are
    // passed first, as TakeCloseBrace passes them, so that a form that puts its first token back
    // puts it back behind them.
    for (bool first = WholeBody;; first = false) {
        if (first) {
            PassToNextToken(cursor);
        } else {
            if (PassStatementsWithoutEffect<WholeBody>(cursor, start))
                return StatementParsed;
            if (TakeCloseBrace(cursor))
                return StatementParsed;
        }
        if (InterpretStatement(cursor, true) != StatementParsed) {
            ExpectToken(cursor, TokenCloseBrace, "'}' expected");
            return StatementParsed;
        }
    }
}

StatementResult EndUnlessRead(ParserCursor *cursor, bool semicolonToRead, bool checkSemicolon) {
    return semicolonToRead ? EndWithSemicolon(cursor, checkSemicolon) : StatementParsed;
}

// expression-statement: expression ";"
// Out of line, also where TargetStatement hands on: the reader's entry stays in line in
// IdentifierStatement only.
[[gnu::noinline]] StatementResult ExpressionStatement(ParserCursor *cursor, CursorPlace start, TokenCode,
                                                      bool checkSemicolon) {
    CursorReturnTo(cursor, start);
    ExpressionRunAfterName(cursor, nullptr, nullptr);
    return EndWithSemicolon(cursor, checkSemicolon);
}

// An expression statement that begins with '*', mostly a store through a pointer (*q = *p;):
// the store's reader is asked at once, before the way through the whole shortcut, which asks
// it first as well.
StatementResult TargetStatement(ParserCursor *cursor, CursorPlace start, TokenCode token, bool checkSemicolon) {
    CursorReturnTo(cursor, start);
    if (ShortcutApplies(cursor) && cursor->Pos[0] == TokenStar && RunTargetStore(cursor))
        return EndWithSemicolon(cursor, checkSemicolon);
    return ExpressionStatement(cursor, start, token, checkSemicolon);
}

// identifier-statement: typedef-name declaration | label ":" | expression-statement
// A name that is neither visible nor followed by ':' but by another identifier is a declaration
// whose typedef has not run: a function body is parsed in ModeSkip when it is defined, before
// its local typedefs exist. Every case but the commonest (below).
[[gnu::noinline]] StatementResult OtherIdentifierStatement(ParserCursor *cursor, CursorPlace start, SharedString name,
                                                           ValueCell *visible, bool checkSemicolon) {
    if (visible == nullptr) {
        TokenCode next = GetToken(cursor, nullptr, false);
        if (next == TokenColon) {
            GetToken(cursor, nullptr, true);
            if (cursor->CurrentMode == ModeGoto && cursor->GotoLabel == name)
                cursor->CurrentMode = ModeExecute;
            return StatementParsed;
        }
        if (next == TokenIdentifier && !ModeDefinesNames(cursor->CurrentMode)) {
            CursorReturnTo(cursor, start);
            return EndUnlessRead(cursor, InterpretDeclaration(cursor, TokenIdentifier), checkSemicolon);
        }
        return ExpressionStatement(cursor, start, TokenIdentifier, checkSemicolon);
    }
    CursorReturnTo(cursor, start);
    return EndUnlessRead(cursor, InterpretDeclaration(cursor, TokenIdentifier), checkSemicolon);
}

// The commonest statement, an expression that begins with a visible name (x = ...;): the
// reader goes on from the name without reading it again.
StatementResult IdentifierStatement(ParserCursor *cursor, CursorPlace start, TokenCode, bool checkSemicolon) {
    SharedString name = NameInToken(BytesOfTokenRead(cursor, TokenIdentifier));
    ValueCell *visible = VisibleValue(name);
    if (visible == nullptr || visible->Type->Kind == KindTypeName) [[unlikely]]
        return OtherIdentifierStatement(cursor, start, name, visible, checkSemicolon);
    ExpressionRunAfterName(cursor, name, visible);
    return EndWithSemicolon(cursor, checkSemicolon);
}

StatementResult DeclarationStatement(ParserCursor *cursor, CursorPlace start, TokenCode token, bool checkSemicolon) {
    CursorReturnTo(cursor, start);
    return EndUnlessRead(cursor, InterpretDeclaration(cursor, token), checkSemicolon);
}

StatementResult TypedefStatement(ParserCursor *cursor, CursorPlace, TokenCode, bool checkSemicolon) {
    DefineTypedef(cursor);
    return EndWithSemicolon(cursor, checkSemicolon);
}

// A block as a statement: in ModeSkip its statements leave the mode as it is.
StatementResult BlockStatement(ParserCursor *cursor, CursorPlace, TokenCode, bool) { return ReadBlockBody<false>(cursor); }

// A statement that begins with a visible typedef name is a declaration.
[[gnu::always_inline]] inline bool NamesType(SharedString name) {
    ValueCell *visible = VisibleValue(name);
    return visible != nullptr && visible->Type->Kind == KindTypeName;
}

// InterpretStatementIf, with the statement that runs dispatched in line (InLine).
template <bool InLine>
StatementResult StatementIf(ParserCursor *cursor, bool condition, bool checkSemicolon);
// The statement of an if (ifEnd: behind the if token), the one that does not run passed by the
// if's record where it allows that.
StatementResult IfsStatement(ParserCursor *cursor, bool condition, const unsigned char *ifEnd);

// Reads an "else" that comes next; any other token there is looked at as GetToken(cursor,
// nullptr, false) does. In line for an ordinary token of a text: one read where a look and a read
// of the "else" would be two.
bool TakeElse(ParserCursor *cursor) {
    unsigned char *pos = PassToNextToken(cursor);
    if (pos == nullptr || TokenReadKinds.Kinds[pos[0]] == TokenReadSpecial) [[unlikely]] {
        if (GetToken(cursor, nullptr, false) != TokenKeywordElse)
            return false;
        GetToken(cursor, nullptr, true);
        return true;
    }
    cursor->Column = pos[1];
    if (pos[0] != TokenKeywordElse)
        return false;
    cursor->Pos = pos + TokenWidthOfOrdinary(TokenKeywordElse);
    return true;
}

// if-statement: "if" "(" expression ")" statement ["else" statement]
// Outside ModeExecute the condition reads as 0: the then-part is skipped and a search for a
// case or label goes on into the else-part only.
StatementResult IfStatement(ParserCursor *cursor, CursorPlace, TokenCode, bool) {
    const unsigned char *ifEnd = cursor->Pos;
    ExpectToken(cursor, TokenOpenParen, "'(' expected");
    bool condition = ParseIntegerExpression(cursor) != 0;
    ExpectToken(cursor, TokenCloseParen, "')' expected");
    if (ElseCannotFollowIf(ifEnd)) {
        // A return that runs ends the if behind its ';': no else is to be looked for, and what
        // encloses the if passes its own rest in ModeReturn, the line ends before it included.
        if (unsigned char *pos; condition && (pos = ReturnOfIfStatement(cursor, ifEnd)) != nullptr) {
            HostStackCheck(cursor);
            cursor->Line = LineAt(cursor, pos);
            cursor->Column = pos[1];
            cursor->Pos = pos + TokenWidthOfOrdinary(TokenKeywordReturn);
            return RunReturnStatement(cursor);
        }
        // One that does not run is passed in one jump where the record allows.
        if (!condition && PassIfStatementWithoutElse(cursor, ifEnd, NamesType))
            return StatementParsed;
    }
    if (IfsStatement(cursor, condition, ifEnd) != StatementParsed)
        ErrorAtCursor(cursor, "statement expected");
    if (LookPastIfStatement(cursor, ifEnd) || !TakeElse(cursor))
        return StatementParsed;
    if (StatementIf<true>(cursor, !condition, true) != StatementParsed)
        ErrorAtCursor(cursor, "statement expected");
    return StatementParsed;
}

StatementResult WhileStatement(ParserCursor *cursor, CursorPlace, TokenCode, bool) {
    InterpretWhile(cursor);
    return StatementParsed;
}

StatementResult DoStatement(ParserCursor *cursor, CursorPlace, TokenCode, bool checkSemicolon) {
    InterpretDo(cursor);
    return EndWithSemicolon(cursor, checkSemicolon);
}

StatementResult ForStatement(ParserCursor *cursor, CursorPlace, TokenCode, bool) {
    InterpretFor(cursor);
    return StatementParsed;
}

StatementResult SwitchStatement(ParserCursor *cursor, CursorPlace, TokenCode, bool) {
    InterpretSwitch(cursor);
    return StatementParsed;
}

StatementResult CaseLabel(ParserCursor *cursor, CursorPlace, TokenCode, bool) {
    InterpretCase(cursor);
    return StatementParsed;
}

StatementResult DefaultLabel(ParserCursor *cursor, CursorPlace, TokenCode, bool) {
    InterpretDefault(cursor);
    return StatementParsed;
}

StatementResult EmptyStatement(ParserCursor *, CursorPlace, TokenCode, bool) { return StatementParsed; }

StatementResult DefineLine(ParserCursor *cursor, CursorPlace, TokenCode, bool) {
    DefineMacro(cursor);
    return StatementParsed;
}

// include-line: "#include" string-literal   (in every mode, also in skipped code)
StatementResult IncludeLine(ParserCursor *cursor, CursorPlace, TokenCode, bool) {
    ValueCell *value;
    if (GetToken(cursor, &value, true) != TokenStringLiteral)
        ErrorAtCursor(cursor, "\"filename.h\" expected");
    IncludeHeader(LoadValue<SharedString>(value->Data));
    return StatementParsed;
}

// delete-statement: "delete" identifier ";"
// The value leaves GlobalSymbols at once but is freed only at shut-down: a running function's
// body or a pending lvalue of an expression may still refer to it.
StatementResult DeleteStatement(ParserCursor *cursor, CursorPlace, TokenCode, bool checkSemicolon) {
    const unsigned char *bytes;
    if (ReadToken(cursor, &bytes, true) != TokenIdentifier)
        ErrorAtCursor(cursor, "identifier expected");
    if (cursor->CurrentMode == ModeExecute) {
        SharedString name = NameInToken(bytes);
        ValueCell *removed = TableRemove(&GlobalSymbols, name);
        if (removed == nullptr)
            ErrorAtCursor(cursor, "'%s' is not defined", name);
        KeepUntilShutdown(removed);
    }
    return EndWithSemicolon(cursor, checkSemicolon);
}

StatementResult AtEnd(ParserCursor *, CursorPlace, TokenCode, bool) { return StatementAtEnd; }

// A token that begins no statement is put back.
StatementResult NoStatement(ParserCursor *cursor, CursorPlace start, TokenCode, bool) {
    CursorReturnTo(cursor, start);
    return StatementAbsent;
}

struct StatementFormTable {
    StatementForm Of[TokenCodeCount];
};

constexpr StatementFormTable MakeStatementForms() {
    StatementFormTable forms{};
    for (StatementForm &form : forms.Of)
        form = NoStatement;
    forms.Of[TokenIdentifier] = IdentifierStatement;
    constexpr TokenCode expressionStarts[] = {TokenAmpersand, TokenPlusPlus, TokenMinusMinus, TokenOpenParen};
    for (TokenCode token : expressionStarts)
        forms.Of[token] = ExpressionStatement;
    forms.Of[TokenStar] = TargetStatement;
    for (int token = TokenKeywordInt; token <= TokenKeywordUnsigned; token++)
        forms.Of[token] = DeclarationStatement;
    forms.Of[TokenKeywordTypedef] = TypedefStatement;
    forms.Of[TokenOpenBrace] = BlockStatement;
    forms.Of[TokenKeywordIf] = IfStatement;
    forms.Of[TokenKeywordWhile] = WhileStatement;
    forms.Of[TokenKeywordDo] = DoStatement;
    forms.Of[TokenKeywordFor] = ForStatement;
    forms.Of[TokenKeywordSwitch] = SwitchStatement;
    forms.Of[TokenKeywordCase] = CaseLabel;
    forms.Of[TokenKeywordDefault] = DefaultLabel;
    forms.Of[TokenKeywordBreak] = TransferStatement;
    forms.Of[TokenKeywordContinue] = TransferStatement;
    forms.Of[TokenKeywordReturn] = ReturnStatement;
    forms.Of[TokenKeywordGoto] = GotoStatement;
    forms.Of[TokenSemicolon] = EmptyStatement;
    forms.Of[TokenDirectiveDefine] = DefineLine;
    forms.Of[TokenDirectiveInclude] = IncludeLine;
    forms.Of[TokenKeywordDelete] = DeleteStatement;
    forms.Of[TokenEndOfSource] = AtEnd;
    return forms;
}

constexpr StatementFormTable StatementForms = MakeStatementForms();

// The dispatcher's out-of-line part, from start: interactive cursors, inactive sections,
// conditional directives and buffer ends. An interactive cursor without a line reads one first,
// so that putting the statement back keeps the new line's numbering.
[[gnu::noinline]] StatementResult InterpretStatementSlowly(ParserCursor *cursor, CursorPlace start,
                                                           bool checkSemicolon) {
    CursorReturnTo(cursor, start);
    if (cursor->Pos == nullptr && GetToken(cursor, nullptr, false) == TokenEndOfSource)
        return StatementAtEnd;
    start = CursorPlaceOf(cursor);
    const unsigned char *bytes;
    TokenCode token = ReadToken(cursor, &bytes, true);
    return StatementForms.Of[token](cursor, start, token, checkSemicolon);
}

}  // namespace

void ExpectTokenRead(ParserCursor *cursor, TokenCode expected, const char *message) {
    if (GetToken(cursor, nullptr, true) != expected)
        ErrorAtCursor(cursor, message);
}

namespace {

// The dispatch of InterpretStatement; in line in IfStatement too, for the statement that runs.
[[gnu::always_inline]] inline StatementResult DispatchStatement(ParserCursor *cursor, bool checkSemicolon) {
    HostStackCheck(cursor);
    CursorPlace start = CursorPlaceOf(cursor);
    const unsigned char *bytes;
    TokenCode token;
    if (cursor->ReadsSlowly || !ReadOrdinaryToken(cursor, &bytes, true, &token)) [[unlikely]]
        return InterpretStatementSlowly(cursor, start, checkSemicolon);
    return StatementForms.Of[token](cursor, start, token, checkSemicolon);
}

// The statement of an if or a loop that does not run and that no scan passed: parsed in
// ModeSkip, the mode kept.
[[gnu::noinline]] StatementResult ParseSkippedStatement(ParserCursor *cursor, bool checkSemicolon) {
    ExecMode saved = cursor->CurrentMode;
    if (saved == ModeSkip)
        return InterpretStatement(cursor, checkSemicolon);
    cursor->CurrentMode = ModeSkip;
    StatementResult result = InterpretStatement(cursor, checkSemicolon);
    cursor->CurrentMode = saved;
    return result;
}

template <bool InLine>
[[gnu::always_inline]] inline StatementResult StatementIf(ParserCursor *cursor, bool condition, bool checkSemicolon) {
    if (cursor->CurrentMode != ModeSkip && condition)
        return InLine ? DispatchStatement(cursor, checkSemicolon) : InterpretStatement(cursor, checkSemicolon);
    // A skipped statement of a function body can report nothing new: passed without being read.
    if (checkSemicolon && PassSkippedStatement(cursor, NamesType))
        return StatementParsed;
    return ParseSkippedStatement(cursor, checkSemicolon);
}

// A condition other than 0 was read in ModeExecute, so its statement runs.
[[gnu::always_inline]] inline StatementResult IfsStatement(ParserCursor *cursor, bool condition,
                                                           const unsigned char *ifEnd) {
    if (condition)
        return DispatchStatement(cursor, true);
    if (PassIfStatement(cursor, ifEnd, NamesType))
        return StatementParsed;
    return ParseSkippedStatement(cursor, true);
}

}  // namespace

// statement: one of the forms of the table above; a token that begins none is put back.
StatementResult InterpretStatement(ParserCursor *cursor, bool checkSemicolon) {
    return DispatchStatement(cursor, checkSemicolon);
}

StatementResult InterpretStatementIf(ParserCursor *cursor, bool condition, bool checkSemicolon) {
    return StatementIf<false>(cursor, condition, checkSemicolon);
}

StatementResult InterpretLoopBody(ParserCursor *cursor, bool condition) {
    // A block that runs, the commonest body, is read at once, as its dispatch would read it.
    if (unsigned char *pos = cursor->Pos; condition && cursor->CurrentMode == ModeExecute && !cursor->ReadsSlowly &&
                                          pos[0] == TokenOpenBrace) {
        HostStackCheck(cursor);
        cursor->Column = pos[1];
        cursor->Pos = pos + TokenWidthOfOrdinary(TokenOpenBrace);
        return ReadBlockBody<false>(cursor);
    }
    return StatementIf<true>(cursor, condition, true);
}

// block: "{" { statement } "}"   (opens no scope: its declarations belong to the running call)
ExecMode InterpretBlock(ParserCursor *cursor, bool absorbOpenBrace, bool condition) {
    if (absorbOpenBrace)
        ExpectToken(cursor, TokenOpenBrace, "'{' expected");
    ExecMode saved = cursor->CurrentMode;
    bool skipped = saved == ModeSkip || !condition;
    if (skipped)
        cursor->CurrentMode = ModeSkip;
    ReadBlockBody<false>(cursor);
    if (skipped)
        cursor->CurrentMode = saved;
    return cursor->CurrentMode;
}

void InterpretFunctionBody(ParserCursor *body) {
    ExpectToken(body, TokenOpenBrace, "'{' expected");
    ReadBlockBody<true>(body);
}
