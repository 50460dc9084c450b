// The fast reader of the expression reader in execution mode: it takes the commonest
// expressions straight from the tokens: int-kind, double and pointer values of variables,
// literals and literal macros, calls, brackets, indexing, "." and "->", "*" and "&", the
// operators that only compute (with "&&" and "||" deciding as the general reader does), and at
// the top one assignment, compound assignment or step of an lvalue. Calls are made through the
// general call path as they are read, their results held by value. Until the first call nothing
// it reads has an effect: wherever it meets anything else (a cast, "?:", an error, another
// conversion) it gives up with nothing done, and the general reader reads the expression as
// ever. After a call it stops there instead and hands what its recursion holds pending to the
// held reader (held_reader.cpp), which reads on from that token; results, reports and carets are
// the general reader's own either way. It reads from a copy of the cursor's place
// (fast_reader.h), written back when it succeeds, and keeps nothing between expressions; the
// operators are in shortcut_values.cpp, which reader reads an expression shortcut_dispatch.cpp.
// Tested by tests/programs/expressions (shortcut_*, calls_then_*) and by every program test that
// reads such expressions.
#include "expression/shortcut.h"
#include <algorithm>
#include <cstdint>
#include "core/host_stack.h"
#include "core/pool.h"
#include "expression/call_site.h"
#include "expression/expression.h"
#include "expression/fast_reader.h"
#include "expression/held_reader.h"
#include "expression/integer_operators.h"
#include "expression/operators.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_values.h"
#include "expression/stack_layout.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "types/declarators.h"
#include "types/types.h"
#include "types/variables.h"

using namespace shortcut;

namespace {

using namespace fast_reader;

// The call at a name (the cursor behind it, its "(" next) made as the general reader makes it,
// its result held by value: a function's whose result type is held, or a macro's. At any other
// the held reader goes on from the name (the general reader reads the expression where the name
// is its first token); one whose stop would not fit the held start is refused.
bool ReadCall(Reader *reader, SharedString name, ValueCell *known, const ReaderPlace *beforeName,
              Operand *operand) {
    if (reader->Open > PendLimit)
        return RefuseAt(reader, beforeName);
    ValueCell *callee = known != nullptr ? known : VisibleValue(name);
    if (callee == nullptr || (callee->Type->Kind != KindFunction && callee->Type->Kind != KindMacro) ||
        (callee->Type->Kind == KindFunction && !CopiesAsBytes(FunctionInfoOf(callee)->ResultType->Kind))) {
        if (beforeName == nullptr)
            return false;
        ReturnTo(reader, *beforeName);
        return StopHere(reader);
    }
    ParserCursor *cursor = reader->Cursor;
    unsigned char *mark = Pool.HeapStackTop;
    ExprStackNode *top = nullptr;
    MakeCall(cursor, CallSite{name, callee, reader->NextAt, reader->NextLine}, &top);
    HoldCallResult(operand, top->Value);
    Pool.HeapStackTop = mark;
    reader->Called = true;
    reader->Pos = cursor->Pos;
    reader->Line = cursor->Line;
    reader->Column = cursor->Column;
    DecodeNext(reader);
    return true;
}

// A name as an operand: a variable of any data kind, a literal macro, or a call where it is
// evaluated (beforeName: the place before the name's token, null for the first token, which the
// caller read). Names in a decided operand are not looked up.
[[gnu::always_inline]] inline bool ReadName(Reader *reader, SharedString name, ValueCell *known, Operand *operand,
                                            const ReaderPlace *beforeName) {
    if (LookAtNext(reader) == TokenOpenParen) {
        if (!reader->Evaluating)
            return RefuseAt(reader, beforeName);
        return ReadCall(reader, name, known, beforeName, operand);
    }
    if (!reader->Evaluating) {
        SetInt(operand, 0);  // a placeholder, never used
        return true;
    }
    ValueCell *variable = known != nullptr ? known : VisibleValue(name);
    return (variable != nullptr && SetNameValue(operand, variable)) || RefuseAt(reader, beforeName);
}

bool ReadUnary(Reader *reader, Operand *operand);
bool ReadBinary(Reader *reader, int minLevel, Operand *operand);
bool ReadOperators(Reader *reader, int minLevel, Operand *left);

// A part read while its level would hold two entries pending (a container and "[", a left
// operand and its operator).
bool ReadPendingBinary(Reader *reader, int minLevel, Operand *operand) {
    PendingGuard pending(reader, 2);
    return pending.Fits() ? ReadBinary(reader, minLevel, operand) : StopHere(reader);
}

// container "[" expression "]", the "[" next
bool ReadIndex(Reader *reader, Operand *operand) {
    NestingGuard guard(reader);
    if (guard.TooDeep())
        return Refuse(reader);
    TakeToken(reader);
    int32_t line = reader->Line;
    int32_t column = reader->Column;
    Operand index;
    reader->Brackets++;
    if (!ReadPendingBinary(reader, LowestLevel, &index)) {
        reader->Brackets--;
        PendOperator(reader, TokenOpenSquare, OrderInfix, InfixLevelOf(TokenOpenSquare), line, column);
        PendValue(reader, *operand);
        return false;
    }
    bool closed = PeekToken(reader) == TokenCloseSquare || Refuse(reader);
    reader->Brackets--;
    if (closed) {
        TakeToken(reader);
        if (!reader->Evaluating || ApplyIndex(operand, &index))
            return true;
        Refuse(reader);  // after the "]": the index is applied as the next operator comes
    }
    PendInfix(reader, TokenOpenSquare, InfixLevelOf(TokenOpenSquare), line, column, *operand, index);
    return false;
}

// { "[" expression "]" | "." name | "->" name } after an operand
bool ReadPostfixOperators(Reader *reader, Operand *operand) {
    for (;;) {
        TokenCode token = PeekToken(reader);
        if (token == TokenOpenSquare) {
            if (!ReadIndex(reader, operand))
                return false;
        } else if (token == TokenDot || token == TokenArrow) {
            ReaderPlace before = PlaceOf(reader);
            TakeToken(reader);
            TokenCode nameToken;
            const unsigned char *value;
            if (!NextToken(reader, &nameToken, &value) || nameToken != TokenIdentifier ||
                (reader->Evaluating && !ApplyMember(operand, token, LoadValue<SharedString>(value)))) {
                RefuseAt(reader, &before);
                PendValue(reader, *operand);
                return false;
            }
        } else {
            return true;
        }
    }
}

[[gnu::always_inline]] inline bool ReadPostfix(Reader *reader, Operand *operand) {
    return !IsPostfixStart(PeekToken(reader)) || ReadPostfixOperators(reader, operand);
}

// The postfix operators the reader leaves to the held one: a step, or a call of a value that is
// not a name. They bind to the operand before any operator around it.
bool BindsToOperand(TokenCode token) { return IsStepToken(token) || token == TokenOpenParen; }

// The operand of a prefix operator, read while the operator would be pending.
bool ReadPrefixOperand(Reader *reader, Operand *operand) {
    PendingGuard pending(reader, 1);
    return pending.Fits() ? ReadUnary(reader, operand) : StopHere(reader);
}

// prefix-operator unary, the operator read. A step or call after the operand comes first: the
// prefix operator waits for it.
bool ReadPrefixed(Reader *reader, TokenCode token, Operand *operand) {
    int32_t line = reader->Line;
    int32_t column = reader->Column;
    bool read = ReadPrefixOperand(reader, operand);
    if (read) {
        if (BindsToOperand(PeekToken(reader)))
            read = Refuse(reader);
        else if (!reader->Evaluating)
            return true;
        else if (token == TokenStar ? ApplyContents(operand)
                 : token == TokenAmpersand ? ApplyAddressOf(reader->Cursor, operand)
                                           : ApplyPrefix(token, operand))
            return true;
        else
            read = Refuse(reader);
        PendValue(reader, *operand);
    }
    PendOperator(reader, token, OrderPrefix, OperatorTable[token].PrefixLevel, line, column);
    return false;
}

// "sizeof" "(" type-name ")", the sizeof read: the size the general reader gives the type, the
// type read by the type parser from the reader's place. Any other operand of sizeof is the
// general reader's.
bool ReadSizeofType(Reader *reader, Operand *operand) {
    if (PeekToken(reader) != TokenOpenParen ||
        !IsTypeWordToken(static_cast<TokenCode>(PastLineEnds(reader->NextAt + TokenWidthOfOrdinary(TokenOpenParen))[0])))
        return false;
    TakeToken(reader);
    ParserCursor typeCursor;
    CursorCopy(&typeCursor, reader->Cursor);
    PutCursorAt(&typeCursor, PlaceOf(reader));
    TypeDesc *type;
    SharedString name;
    ParseTypeAndName(&typeCursor, &type, &name, nullptr);
    ReaderInit(reader, reader->Cursor, &typeCursor);
    if (PeekToken(reader) != TokenCloseParen)
        return false;
    TakeToken(reader);
    alignas(8) unsigned char held[sizeof(TypeDesc *)];
    StorePointer(held, type);
    ValueCell typeName{};
    typeName.Type = &TypeNameType;
    typeName.Data = held;
    SetInt(operand, SizeOfOperand(&typeName));
    return true;
}

// "(" expression ")" postfix, the "(" read
bool ReadBracketed(Reader *reader, const ReaderPlace &before, Operand *operand) {
    if (IsTypeWordToken(PeekToken(reader)))
        return RefuseAt(reader, &before);  // a cast
    reader->Brackets++;
    bool read = ReadBinary(reader, LowestLevel, operand);
    if (read && PeekToken(reader) != TokenCloseParen) {
        read = Refuse(reader);
        PendValue(reader, *operand);
    }
    reader->Brackets--;
    if (!read)
        return false;
    TakeToken(reader);
    return ReadPostfix(reader, operand);
}

// unary: the forms but a number literal or a name, read out of line: "(" expression ")"
// postfix, prefix-operator unary, sizeof; any other token is refused.
[[gnu::noinline]] bool ReadOtherUnary(Reader *reader, Operand *operand) {
    NestingGuard guard(reader);
    if (guard.TooDeep())
        return Refuse(reader);
    ReaderPlace before = PlaceOf(reader);
    TokenCode token;
    const unsigned char *value;
    if (!NextToken(reader, &token, &value))
        return Refuse(reader);
    switch (token) {
    case TokenOpenParen: return ReadBracketed(reader, before, operand);
    case TokenPlus:
    case TokenMinus:
    case TokenNot:
    case TokenTilde:
    case TokenStar:
    case TokenAmpersand:
        return ReadPrefixed(reader, token, operand);
    case TokenSizeof:
        return ReadSizeofType(reader, operand) || RefuseAt(reader, &before);
    default:
        return RefuseAt(reader, &before);
    }
}

// unary: literal | name postfix | "(" expression ")" postfix | prefix-operator unary | sizeof
// The commonest operands, number literals and names, in line.
[[gnu::always_inline]] inline bool ReadOperand(Reader *reader, Operand *operand) {
    TokenCode token = PeekToken(reader);
    if (token == TokenIdentifier) {
        ReaderPlace before = PlaceOf(reader);
        const unsigned char *value = TakeToken(reader);
        return ReadName(reader, LoadValue<SharedString>(value), nullptr, operand, &before) &&
               ReadPostfix(reader, operand);
    }
    if (token >= TokenIntegerLiteral && token <= TokenCharLiteral &&
        SetNumberLiteral(operand, token, reader->NextAt + 2)) {
        TakeToken(reader);
        return true;
    }
    return ReadOtherUnary(reader, operand);
}

bool ReadUnary(Reader *reader, Operand *operand) { return ReadOperand(reader, operand); }

// The right operand of "&&" or "||" that the left has decided: only read, the placeholder 0
// standing for it; what lies in it is not evaluated where the held reader goes on.
bool ReadDecidedOperand(Reader *reader, TokenCode op, int level, int32_t line, int32_t column, Operand *left) {
    Operand right;
    reader->Evaluating = false;
    bool read = ReadPendingBinary(reader, level + 1, &right);
    reader->Evaluating = true;
    if (read) {
        SetInt(left, op == TokenLogicalOr);
        return true;
    }
    int ignoreLevel = level + BracketLevelStep * reader->Brackets;
    if (reader->Stopping && ignoreLevel < reader->Stop->IgnoreLevel)
        reader->Stop->IgnoreLevel = ignoreLevel;
    PendOperator(reader, op, OrderInfix, level, line, column);
    PendValue(reader, *left);
    return false;
}

// The operators of level minLevel and above after an operand read with its postfix operators.
[[gnu::always_inline]] inline bool ReadOperatorsAfterOperand(Reader *reader, int minLevel, Operand *operand) {
    TokenCode op = PeekToken(reader);
    if (IsChainOperator(op))
        return LevelOf(op) < minLevel || ReadOperators(reader, minLevel, operand);
    if (!BindsToOperand(op))
        return true;
    Refuse(reader);
    PendValue(reader, *operand);
    return false;
}

// binary: the operand and the operators of level minLevel and above after it. In line in the
// operators' loop, whose right operands it reads.
[[gnu::always_inline]] inline bool ReadBinaryInLine(Reader *reader, int minLevel, Operand *operand) {
    return ReadOperand(reader, operand) && ReadOperatorsAfterOperand(reader, minLevel, operand);
}

bool ReadBinaryAfterOperand(Reader *reader, int minLevel, Operand *operand);

// left op right, the operator read (at line and column, of table level level): right read (after
// its first operand, where another reader has read it: started) and the operator applied, the
// result in *left.
[[gnu::always_inline]] inline bool ReadRightOperand(Reader *reader, TokenCode op, int level, int32_t line, int32_t column,
                                                    Operand *left, Operand *right, bool started) {
    bool read;
    {
        PendingGuard pending(reader, 2);
        if (!pending.Fits())
            read = StopHere(reader);
        else if (started)
            read = ReadBinaryAfterOperand(reader, level + 1, right);
        else
            read = ReadBinaryInLine(reader, level + 1, right);
    }
    if (!read) {
        PendOperator(reader, op, OrderInfix, level, line, column);
        PendValue(reader, *left);
        return false;
    }
    if (reader->Evaluating && !ApplyInfix(op, left, right)) {
        Refuse(reader);
        PendInfix(reader, op, level, line, column, *left, *right);
        return false;
    }
    return true;
}

// The operators of level minLevel and above after the operand already read, left to right.
bool ReadOperators(Reader *reader, int minLevel, Operand *left) {
    for (;;) {
        TokenCode op = PeekToken(reader);
        if (!IsChainOperator(op) || LevelOf(op) < minLevel)
            return true;
        bool logical = op == TokenLogicalAnd || op == TokenLogicalOr;
        if (reader->Evaluating && logical && !IsIntClass(*left)) {
            Refuse(reader);
            PendValue(reader, *left);
            return false;
        }
        TakeToken(reader);
        int32_t line = reader->Line;
        int32_t column = reader->Column;
        int level = LevelOf(op);
        if (reader->Evaluating && logical && (op == TokenLogicalOr) == (IntOf(left) != 0)) {
            if (!ReadDecidedOperand(reader, op, level, line, column, left))
                return false;
            continue;
        }
        Operand right;
        if (!ReadRightOperand(reader, op, level, line, column, left, &right, false))
            return false;
    }
}

bool ReadBinary(Reader *reader, int minLevel, Operand *operand) { return ReadBinaryInLine(reader, minLevel, operand); }

// ("++" | "--") lvalue, at the top, the operator next
bool ReadPrefixStep(Reader *reader, Operand *result) {
    TokenCode step = PeekToken(reader);
    TakeToken(reader);
    int32_t line = reader->Line;
    int32_t column = reader->Column;
    if (ReadPrefixOperand(reader, result)) {
        if (EndsExpression(PeekToken(reader)) && ApplyStep(reader->Cursor, step, false, result))
            return true;
        Refuse(reader);
        PendValue(reader, *result);
    }
    PendOperator(reader, step, OrderPrefix, OperatorTable[step].PrefixLevel, line, column);
    return false;
}

// The rest of an expression after its first operand and that operand's postfix operators, to its
// end (with no operator before it, a step or call after it is simply not the end). A lone
// macro's value is left to the general reader, which keeps it unconverted.
[[gnu::always_inline]] inline bool ReadRestToEnd(Reader *reader, Operand *value) {
    if (!ReadOperators(reader, LowestLevel, value))
        return false;
    if (EndsExpression(PeekToken(reader)) && value->From != Origin::Macro)
        return true;
    Refuse(reader);
    PendValue(reader, *value);
    return false;
}

// destination assignment-operator source, the operator read (at line and column): the source
// read (after its first operand, where another reader has read it: started) and the assignment
// applied, which makes *destination its result.
[[gnu::always_inline]] inline bool ReadAssignment(Reader *reader, Operand *destination, TokenCode op, int32_t line,
                                                  int32_t column, Operand *source, bool started) {
    bool read;
    {
        PendingGuard pending(reader, 2);
        read = !pending.Fits() ? StopHere(reader)
               : started       ? ReadBinaryAfterOperand(reader, LowestLevel, source)
                               : ReadBinary(reader, LowestLevel, source);
    }
    if (read) {
        if (EndsExpression(PeekToken(reader)) && ApplyAssignment(reader->Cursor, op, destination, source))
            return true;
        Refuse(reader);
        PendValue(reader, *source);
    }
    PendOperator(reader, op, OrderInfix, AssignmentLevel, line, column);
    PendValue(reader, *destination);
    return false;
}

// expression: binary | lvalue assignment-operator binary | lvalue ("++" | "--")
//             | ("++" | "--") lvalue
// *result is what the expression gives. Once an assignment or step has stored, the reading is
// complete: nothing after the store can give up.
bool ReadWhole(Reader *reader, SharedString name, ValueCell *variable, Operand *result) {
    if (name != nullptr) {
        if (!ReadName(reader, name, variable, result, nullptr) || !ReadPostfix(reader, result))
            return false;
    } else if (IsStepToken(PeekToken(reader))) {
        return ReadPrefixStep(reader, result);
    } else if (!ReadUnary(reader, result)) {
        return false;
    }
    TokenCode op = PeekToken(reader);
    if (IsStepToken(op)) {
        ReaderPlace before = PlaceOf(reader);
        TakeToken(reader);
        if (EndsExpression(PeekToken(reader)) && ApplyStep(reader->Cursor, op, true, result))
            return true;
        RefuseAt(reader, &before);
        PendValue(reader, *result);
        return false;
    }
    if (IsAssignmentToken(op)) {
        TakeToken(reader);
        Operand source;
        return ReadAssignment(reader, result, op, reader->Line, reader->Column, &source, false);
    }
    return ReadRestToEnd(reader, result);
}

// The rest of a binary after its first operand, read: the operand's postfix operators and the
// operators of level minLevel and above after it.
bool ReadBinaryAfterOperand(Reader *reader, int minLevel, Operand *operand) {
    return ReadPostfix(reader, operand) && ReadOperatorsAfterOperand(reader, minLevel, operand);
}

// An expression after its first operand, which another reader has read (*value), to its end.
bool ReadToEndAfter(Reader *reader, Operand *value) {
    return ReadPostfix(reader, value) && ReadRestToEnd(reader, value);
}

// left op right ..., where another reader has read left, the operator and right's first operand
// (right, or null where it has not): the rest to the expression's end. Its result in *left.
bool ReadInfixAfter(Reader *reader, Operand *left, const HeldEntry &op, const Operand *right) {
    Operand value;
    if (right != nullptr)
        value = *right;
    return ReadRightOperand(reader, op.Token, op.Level, op.Line, op.Column, left, &value, right != nullptr) &&
           ReadToEndAfter(reader, left);
}

// What the reader read, given for the use, the cursor where it stopped reading.
ShortcutResult GiveRead(ParserCursor *cursor, const Reader &reader, Operand *value, ShortcutUse use,
                        ValueCell **result, int32_t *number) {
    PutCursorAt(cursor, PlaceOf(&reader));
    return GiveOperand(cursor, value, use, result, number);
}

// The held reader goes on from where the reader stopped, over what it held pending.
[[gnu::noinline]] ShortcutResult GoOnAtStop(ParserCursor *cursor, const Reader &reader, HeldStart *stop,
                                            ShortcutUse use, ValueCell **result, int32_t *number) {
    std::reverse(stop->Entries, stop->Entries + stop->Count);
    PutCursorAt(cursor, reader.StopPlace);
    return ReadHeldExpressionAfter(cursor, *stop, use, result, number);
}

}  // namespace

// Out of line: the entry before it keeps the simple forms in line.
[[gnu::noinline]] ShortcutResult ReadOtherShortcut(ParserCursor *cursor, SharedString name, ValueCell *variable,
                                                   ShortcutUse use, ValueCell **result, int32_t *number) {
    Operand value;
    Reader reader;
    ReaderInit(&reader, cursor, cursor);
    HeldStart stop;
    reader.Stop = &stop;
    if (!ReadWhole(&reader, name, variable, &value)) {
        if (!reader.Stopping)  // nothing done: the general reader's
            return ShortcutDeclined;
        return GoOnAtStop(cursor, reader, &stop, use, result, number);
    }
    return GiveRead(cursor, reader, &value, use, result, number);
}

ShortcutResult ReadOtherShortcutAfter(ParserCursor *cursor, const HeldStart &start, ShortcutUse use,
                                      ValueCell **result, int32_t *number) {
    // The starts taken here: a value; a value and an operator that only computes, with its
    // right operand's first operand or without; an assignment's destination, operator and
    // source's first operand. All outside brackets and short-circuits.
    const HeldEntry *entries = start.Entries;
    bool infix = start.Count >= 2 && entries[1].Order == OrderInfix;
    bool chain = infix && IsChainOperator(entries[1].Token) && entries[1].Token != TokenLogicalAnd &&
                 entries[1].Token != TokenLogicalOr;
    bool assigned = infix && start.Count == 3 && IsAssignmentToken(entries[1].Token);
    if (start.Count < 1 || start.Count > 3 || start.BracketLevel != 0 || start.IgnoreLevel != UnsetIgnoreLevel ||
        entries[0].Order != OrderNone || !(start.Count == 1 || chain || assigned) ||
        (start.Count == 3 && entries[2].Order != OrderNone))
        return ReadHeldExpressionAfter(cursor, start, use, result, number);
    Reader reader;
    ReaderInit(&reader, cursor, cursor);
    HeldStart stop;
    reader.Stop = &stop;
    reader.Called = true;
    Operand value = entries[0].Value;
    bool read;
    if (assigned) {
        Operand source = entries[2].Value;
        read = ReadAssignment(&reader, &value, entries[1].Token, entries[1].Line, entries[1].Column, &source, true);
    } else if (chain) {
        read = ReadInfixAfter(&reader, &value, entries[1], start.Count == 3 ? &entries[2].Value : nullptr);
    } else {
        read = ReadToEndAfter(&reader, &value);
    }
    if (!read)
        return GoOnAtStop(cursor, reader, &stop, use, result, number);
    return GiveRead(cursor, reader, &value, use, result, number);
}
