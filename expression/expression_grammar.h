// The expression grammar, written once over either of two stacks: the expression stack on the
// interpreter stack (CellStack, expression.cpp), which reads every expression in every mode,
// and the stack held in the reader's own array (HeldStack, held_reader.cpp), which reads
// expressions in execution mode without making cells. Precedence levels, brackets, the
// short-circuit rule and the conditional depth live here only; a stack only stores operands and
// operators and applies them. Operators get their levels from operator_table.h.
//
// A held stack may refuse an operation (an operand or operator it does not hold, a value it does
// not apply): the token step then says HandOver before anything of that token has taken effect,
// and the reader's state and stack are handed to the cell stack, which goes on from there.
// Included by expression.cpp and held_reader.cpp only.
#pragma once
#include <cstdint>
#include "core/report.h"
#include "expression/expression.h"
#include "expression/operator_table.h"
#include "lexer/token_stream.h"
#include "types/declarators.h"
#include "types/types.h"
#include "types/variables.h"

// Every level must stay below UnsetIgnoreLevel for the short-circuit rule to hold; that allows
// 998 brackets open at once.
constexpr int MaxBracketLevel = UnsetIgnoreLevel - 2 * BracketLevelStep;

// What the grammar keeps between tokens, apart from the stack.
struct ReaderState {
    bool PrefixExpected = true;    // a value or a prefix operator comes next
    bool SizeofBefore = false;     // not running: the token before this one was the prefix sizeof
    bool SizeofRead = false;       // not running: this token is the prefix sizeof
    int BracketLevel = 0;          // BracketLevelStep per open "(" bracket or "[" index
    int LocalLevel = 0;            // level of the last operator token handled
    int IgnoreLevel = UnsetIgnoreLevel;  // short-circuit: what lies above this level is not evaluated
    int ConditionalDepth = 0;      // "?" pushed minus ":" pushed
};

// The state of one reading. Code that is not run (the cursor is not in ModeExecute; the mode
// stays for the whole expression) is read with the same checks but without the stack: nothing
// there is ever evaluated, so only the grammar state is kept. A held stack only runs.
template <class Stack>
struct ExpressionReader : ReaderState {
    ParserCursor *Cursor;
    bool RunningMode;              // the cursor's mode is ModeExecute: operands and operators are stacked
    bool ReadSomething = false;    // not running: an operand or operator was read
    Stack Items;

    // A held stack only runs: it needs no test.
    bool Running() const { return Stack::AlwaysRuns || RunningMode; }
};

// The cell stack's reader, going on from a held stack's state, its stack materialised as top
// over the interpreter stack from stackAtEntry up: reads on to the expression's end; true with
// the result cell on the stack, false where there was no expression.
bool ExpressionContinueFrom(ParserCursor *cursor, const ReaderState &state, ExprStackNode *top,
                            unsigned char *stackAtEntry, ValueCell **result);

enum class TokenStep : uint8_t {
    Read,      // the token is part of the expression and handled
    Ended,     // the expression ends before it; it is un-read
    HandOver,  // a held stack refused it: nothing of it has taken effect
};

template <class Stack>
void OpenBracket(ExpressionReader<Stack> *reader) {
    if (reader->BracketLevel >= MaxBracketLevel)
        ErrorAtCursor(reader->Cursor, "brackets nested too deeply");
    reader->BracketLevel += BracketLevelStep;
}

// Operands read now are evaluated: execution mode, and not inside a skipped right operand.
template <class Stack>
bool Evaluating(const ExpressionReader<Stack> *reader) {
    return (Stack::AlwaysRuns || reader->Cursor->CurrentMode == ModeExecute) && reader->LocalLevel < reader->IgnoreLevel;
}

template <class Stack>
bool IsOperatorToken(const ExpressionReader<Stack> *reader, TokenCode token) {
    if (token == TokenColon)
        return reader->ConditionalDepth > 0;
    if (token == TokenCloseParen)
        return reader->BracketLevel > 0;
    return token >= TokenAssign && token <= TokenOpenParen;
}

// Pushes an operator at the reader's level (when running).
template <class Stack>
void PushOperator(ExpressionReader<Stack> *reader, OperatorOrder order, TokenCode token) {
    if (!reader->Running()) {
        reader->ReadSomething = true;
        return;
    }
    reader->Items.PushOperator(reader->Cursor, order, token, reader->LocalLevel);
}

// cast: "(" type-name ")" operand — pushed as the infix operator TokenCast whose left operand
// is the type; its errors are reported at the type name, where the cursor stands on entry.
template <class Stack>
TokenStep ReadCast(ExpressionReader<Stack> *reader) {
    if constexpr (!Stack::TakesTypes) {
        return TokenStep::HandOver;
    } else {
        ParserCursor *cursor = reader->Cursor;
        ParserCursor openBracket;
        CursorCopy(&openBracket, cursor);
        TypeDesc *type;
        SharedString name;
        ParseTypeAndName(cursor, &type, &name, nullptr);
        if (GetToken(cursor, nullptr, true) != TokenCloseParen)
            ErrorAtCursor(cursor, "brackets not closed");
        reader->LocalLevel = OperatorTable[TokenCast].PrefixLevel + reader->BracketLevel;
        if (!reader->Running()) {
            reader->ReadSomething = true;
            return TokenStep::Read;
        }
        reader->Items.Collapse(cursor, reader->LocalLevel + 1, &reader->IgnoreLevel);
        reader->Items.PushTypeValue(cursor, type);
        reader->Items.PushOperator(&openBracket, OrderInfix, TokenCast, reader->LocalLevel);
        return TokenStep::Read;
    }
}

template <class Stack>
bool TopIsSizeof(const ExpressionReader<Stack> *reader) {
    if (!reader->Running())
        return reader->SizeofBefore;
    return reader->Items.TopIsSizeof();
}

// Whether a type name begins at the cursor: a type word, or qualifier words before a type.
inline bool TypeBeginsAt(ParserCursor *cursor) {
    const unsigned char *bytes;
    TokenCode next = ReadToken(cursor, &bytes, false);
    return IsTypeWordToken(next) || (next == TokenIdentifier && QualifiedTypeAt(cursor, bytes));
}

// An operator where a value is expected: a prefix operator, a bracket or a cast.
template <class Stack>
TokenStep ReadPrefixOperator(ExpressionReader<Stack> *reader, TokenCode token) {
    ParserCursor *cursor = reader->Cursor;
    int prefixLevel = OperatorTable[token].PrefixLevel;
    if (prefixLevel == 0)
        ErrorAtCursor(cursor, "operator not expected here");
    if (token == TokenOpenParen) {
        if (TypeBeginsAt(cursor) && !TopIsSizeof(reader))
            return ReadCast(reader);
        reader->LocalLevel = prefixLevel + reader->BracketLevel;
        OpenBracket(reader);
        return TokenStep::Read;
    }
    if (token == TokenSizeof && !Stack::TakesTypes)
        return TokenStep::HandOver;
    reader->LocalLevel = prefixLevel + reader->BracketLevel;
    if (reader->Running() && !reader->Items.Collapse(cursor, reader->LocalLevel, &reader->IgnoreLevel))
        return TokenStep::HandOver;
    PushOperator(reader, OrderPrefix, token);
    if constexpr (Stack::TakesTypes)
        reader->SizeofRead = token == TokenSizeof;
    return TokenStep::Read;
}

// An operator after a value: a closing bracket, a postfix, infix or member operator. Ended when
// the expression ends before it (a ")" or "]" that closes no bracket of this expression).
template <class Stack>
TokenStep ReadOperatorAfterValue(ExpressionReader<Stack> *reader, TokenCode token, const CursorPlace &before) {
    ParserCursor *cursor = reader->Cursor;
    const OperatorLevels &levels = OperatorTable[token];
    bool running = reader->Running();
    if (token == TokenCloseParen || token == TokenCloseSquare) {
        if (reader->BracketLevel == 0) {
            CursorReturnTo(cursor, before);
            return TokenStep::Ended;
        }
        if (running && !reader->Items.Collapse(cursor, reader->BracketLevel, &reader->IgnoreLevel))
            return TokenStep::HandOver;
        reader->BracketLevel -= BracketLevelStep;
    } else if (levels.PostfixLevel != 0) {
        reader->LocalLevel = levels.PostfixLevel + reader->BracketLevel;
        if (running && !reader->Items.Collapse(cursor, reader->LocalLevel, &reader->IgnoreLevel))
            return TokenStep::HandOver;
        PushOperator(reader, OrderPostfix, token);
    } else if (levels.InfixLevel != 0) {
        reader->LocalLevel = levels.InfixLevel + reader->BracketLevel;
        int target = levels.InfixLevel == AssignmentLevel ? reader->LocalLevel + 1 : reader->LocalLevel;
        if (running && !reader->Items.Collapse(cursor, target, &reader->IgnoreLevel))
            return TokenStep::HandOver;
        if (token == TokenDot || token == TokenArrow)
            return reader->Items.ReadMemberAccess(cursor, token, Evaluating(reader)) ? TokenStep::Read
                                                                                    : TokenStep::HandOver;
        if (running && (token == TokenLogicalAnd || token == TokenLogicalOr))
            reader->Items.DecideShortCircuit(token, reader->LocalLevel, &reader->IgnoreLevel);
        PushOperator(reader, OrderInfix, token);
        reader->PrefixExpected = true;
        if (token == TokenQuestion)
            reader->ConditionalDepth++;
        else if (token == TokenColon)
            reader->ConditionalDepth--;
        else if (token == TokenOpenSquare)
            OpenBracket(reader);
    } else {
        ErrorAtCursor(cursor, "operator not expected here");
    }
    return TokenStep::Read;
}

// A type name as a value, the operand of sizeof(type), from the cursor on.
template <class Stack>
TokenStep ReadTypeName(ExpressionReader<Stack> *reader) {
    if constexpr (!Stack::TakesTypes) {
        return TokenStep::HandOver;
    } else {
        ParserCursor *cursor = reader->Cursor;
        TypeDesc *type;
        SharedString name;
        ParseTypeAndName(cursor, &type, &name, nullptr);
        if (reader->Running())
            reader->Items.PushTypeValue(cursor, type);
        reader->ReadSomething = true;
        reader->PrefixExpected = false;
        return TokenStep::Read;
    }
}

// identifier: a variable, a macro without parameters, or a call: identifier "(" arguments ")"
// `known` is the name's visible value when the caller has looked it up already, else null. A
// qualifier word that a type word or a typedef name follows begins a type name.
template <class Stack>
[[gnu::always_inline]] inline TokenStep ReadIdentifier(ExpressionReader<Stack> *reader, SharedString name,
                                                       ValueCell *known) {
    ParserCursor *cursor = reader->Cursor;
    if (!reader->PrefixExpected)
        ErrorAtCursor(cursor, "identifier not expected here");
    bool evaluate = Evaluating(reader);
    TokenCode next = GetToken(cursor, nullptr, false);
    if (next == TokenOpenParen) {
        if (!reader->Items.PushCall(cursor, name, evaluate))
            return TokenStep::HandOver;
        reader->ReadSomething = true;
    } else if ((IsTypeWordToken(next) || next == TokenIdentifier) && IsQualifierName(name) &&
               TypeAfterQualifiers(cursor) != TokenNone) {
        return ReadTypeName(reader);
    } else if (!evaluate) {
        if (!reader->Running())
            reader->ReadSomething = true;
        else
            reader->Items.PushPlaceholder(cursor);
    } else if (!reader->Items.PushName(cursor, name, known)) {
        return TokenStep::HandOver;
    }
    reader->PrefixExpected = false;
    return TokenStep::Read;
}

// A type name as a value where a type word begins it.
template <class Stack>
TokenStep ReadTypeOperand(ExpressionReader<Stack> *reader, const CursorPlace &before) {
    if (!reader->PrefixExpected)
        ErrorAtCursor(reader->Cursor, "type not expected here");
    CursorReturnTo(reader->Cursor, before);
    return ReadTypeName(reader);
}

// Reads one token of the expression and handles it (before: where the cursor stood). Ended when
// the expression ends before it; that token is un-read. In line in the readers' loops: it runs
// for every token, and out of line it saves and restores its registers each time.
template <class Stack>
[[gnu::always_inline]] inline TokenStep ReadExpressionToken(ExpressionReader<Stack> *reader, const CursorPlace &before) {
    ParserCursor *cursor = reader->Cursor;
    if constexpr (Stack::TakesTypes) {  // a held stack never reads sizeof
        reader->SizeofBefore = reader->SizeofRead;
        reader->SizeofRead = false;
    }
    const unsigned char *bytes;
    TokenCode token = ReadToken(cursor, &bytes, true);
    if (IsOperatorToken(reader, token)) {
        if (!reader->PrefixExpected)
            return ReadOperatorAfterValue(reader, token, before);
        return ReadPrefixOperator(reader, token);
    }
    if (token == TokenIdentifier)
        return ReadIdentifier(reader, NameInToken(bytes), nullptr);
    if (token >= TokenIntegerLiteral && token <= TokenCharLiteral) {
        if (!reader->PrefixExpected)
            ErrorAtCursor(cursor, "value not expected here");
        if (!reader->Running())  // a literal is its own placeholder
            reader->ReadSomething = true;
        else if (!reader->Items.PushLiteral(cursor, token, bytes))
            return TokenStep::HandOver;
        reader->PrefixExpected = false;
        return TokenStep::Read;
    }
    if (IsTypeWordToken(token))
        return ReadTypeOperand(reader, before);
    CursorReturnTo(cursor, before);
    return TokenStep::Ended;
}
