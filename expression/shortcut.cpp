// The shortcut of the expression reader in execution mode. The forms with readers of their own
// are tried first where they may apply: a statement that steps a pointer variable or stores
// through a pointer (shortcut_pointers.cpp), the simplest forms (shortcut_simple.cpp), double
// statements (shortcut_double.cpp), copies of records (shortcut_records.cpp). Then the reader
// here takes the commonest expressions without calls straight from the tokens: int-kind,
// double and pointer values of variables, literals and literal macros, brackets, indexing, "."
// and "->", "*" and "&", the operators that only compute (with "&&" and "||" deciding as the
// general reader does), and at the top one assignment, compound assignment or step of an
// lvalue. Nothing it reads has an effect before that last store. At a call in an operand it
// evaluates, it hands what it holds pending to the held reader (held_reader.cpp), which makes
// calls, and that one reads on from the call; wherever it meets anything else (a cast, "?:",
// an error, another conversion) it gives up with nothing done, and the general reader reads the
// expression as ever: results, reports and carets are its own. It reads from
// a copy of the cursor's place, written back only when it succeeds, and keeps nothing between
// expressions; the operators are in shortcut_values.cpp.
// Tested by tests/programs/expressions (shortcut_*) and by every program test that reads such
// expressions.
#include "expression/shortcut.h"
#include <algorithm>
#include <cstdint>
#include "core/pool.h"
#include "expression/expression.h"
#include "expression/held_reader.h"
#include "expression/integer_operators.h"
#include "expression/operators.h"
#include "expression/shortcut_calls.h"
#include "expression/shortcut_double.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_pointers.h"
#include "expression/shortcut_records.h"
#include "expression/shortcut_simple.h"
#include "expression/shortcut_values.h"
#include "lexer/token_stream.h"
#include "types/declarators.h"
#include "types/types.h"
#include "types/variables.h"

using namespace shortcut;

namespace {

// Brackets, indexes and prefix operators nested deeper are left to the general reader.
constexpr int MaxNesting = 24;

// The shortcut's own reading place, with the next token decoded once ahead.
struct Reader {
    ParserCursor *Cursor;
    unsigned char *Pos;      // after the last token read
    int32_t Line;
    int16_t Column;          // of the last token read
    TokenCode Next;          // the next token; TokenNone where it is not an ordinary one
    uint8_t NextWidth;       // its bytes in the buffer
    unsigned char *NextAt;   // where it stands, its line ends passed
    int32_t NextLine;
    bool Evaluating = true;  // false in a right operand that "&&" or "||" has decided
    int Depth = 0;
    int Brackets = 0;        // brackets and indexes open
    // Where the reader stops at a call in an evaluated operand (AtCall): the place of the call's
    // name, and the entries its recursion holds pending, collected innermost first as it unwinds,
    // for the held reader to go on from.
    HeldStart *Stop = nullptr;
    bool AtCall = false;
    const unsigned char *CallAt;
    int32_t CallLine;
};

inline void DecodeNext(Reader *reader) {
    int32_t line = reader->Line;
    unsigned char *pos = PassLineEndsAt(reader->Pos, &line);
    reader->NextAt = pos;
    reader->NextLine = line;
    unsigned valueSize = TokenReadKinds.Kinds[pos[0]];
    reader->Next = valueSize == TokenReadSpecial ? TokenNone : static_cast<TokenCode>(pos[0]);
    reader->NextWidth = static_cast<uint8_t>(2 + valueSize);
}

void ReaderInit(Reader *reader, ParserCursor *cursor, const ParserCursor *place) {
    reader->Cursor = cursor;
    reader->Pos = place->Pos;
    reader->Line = place->Line;
    reader->Column = place->Column;
    DecodeNext(reader);
}

inline TokenCode PeekToken(const Reader *reader) { return reader->Next; }

// Reads the next token, which the caller has seen is an ordinary one; gives its value bytes.
inline const unsigned char *TakeToken(Reader *reader) {
    unsigned char *pos = reader->NextAt;
    reader->Line = reader->NextLine;
    reader->Column = pos[1];
    reader->Pos = pos + reader->NextWidth;
    DecodeNext(reader);
    return pos + 2;
}

// Reads the next token; false at anything but an ordinary one (directives, buffer ends).
inline bool NextToken(Reader *reader, TokenCode *token, const unsigned char **value) {
    *token = reader->Next;
    if (*token == TokenNone)
        return false;
    *value = TakeToken(reader);
    return true;
}

// The next token, looked at as the general reader looks after a name: the line ends before it
// are passed and the column is its own, so a report after the expression points there.
inline TokenCode LookAtNext(Reader *reader) {
    reader->Pos = reader->NextAt;
    reader->Line = reader->NextLine;
    if (reader->Next != TokenNone)
        reader->Column = reader->NextAt[1];
    return reader->Next;
}

bool ReadExpected(Reader *reader, TokenCode expected) {
    if (reader->Next != expected)
        return false;
    TakeToken(reader);
    return true;
}

// Counts the nesting of the reader's recursion while it lives.
struct NestingGuard {
    Reader *Owner;
    explicit NestingGuard(Reader *reader) : Owner(reader) { reader->Depth++; }
    ~NestingGuard() { Owner->Depth--; }
    bool TooDeep() const { return Owner->Depth > MaxNesting; }
};

// While the reader unwinds from a call it stops at, what a level of its recursion holds pending:
// a value, or an operator at its table level within the brackets open there. Too many, and the
// held reader reads the expression from its start.
bool KeepsPending(Reader *reader) {
    if (reader->AtCall && reader->Stop->Count == HeldCapacity)
        reader->AtCall = false;
    return reader->AtCall;
}

void PendValue(Reader *reader, const Operand &value) {
    if (KeepsPending(reader))
        reader->Stop->PushValue(value);
}

void PendOperator(Reader *reader, TokenCode token, OperatorOrder order, int tableLevel, int32_t line,
                  int32_t column) {
    if (KeepsPending(reader))
        reader->Stop->PushOperator(token, order, tableLevel + BracketLevelStep * reader->Brackets, line,
                                   static_cast<uint8_t>(column));
}

// A name as an operand: a variable of any data kind or a literal macro. At a call in an operand
// that is evaluated (nameToken: the name's token, null for a name the caller read) the reader
// stops, to hand on to the held reader. Names in a decided operand are not looked up.
[[gnu::always_inline]] inline bool ReadName(Reader *reader, SharedString name, ValueCell *known, Operand *operand,
                                            const unsigned char *nameToken) {
    int32_t nameLine = reader->Line;
    if (LookAtNext(reader) == TokenOpenParen) {
        if (nameToken != nullptr && reader->Evaluating) {
            reader->AtCall = true;
            reader->CallAt = nameToken;
            reader->CallLine = nameLine;
            reader->Stop->BracketLevel = BracketLevelStep * reader->Brackets;
        }
        return false;
    }
    if (!reader->Evaluating) {
        SetInt(operand, 0);  // a placeholder, never used
        return true;
    }
    ValueCell *variable = known != nullptr ? known : VisibleValue(name);
    if (variable == nullptr)
        return false;
    switch (variable->Type->Kind) {
    case KindMacro: return SetMacroValue(operand, variable);
    case KindVoid:
    case KindFunction:
    case KindGotoLabel:
    case KindTypeName: return false;
    default: break;
    }
    SetVariable(operand, variable);
    return true;
}

bool ReadUnary(Reader *reader, Operand *operand);
bool ReadBinary(Reader *reader, int minLevel, Operand *operand);

// { "[" expression "]" | "." name | "->" name } after an operand
bool ReadPostfixOperators(Reader *reader, Operand *operand) {
    for (;;) {
        TokenCode token = PeekToken(reader);
        if (token == TokenOpenSquare) {
            TakeToken(reader);
            int32_t line = reader->Line;
            int32_t column = reader->Column;
            Operand index;
            reader->Brackets++;
            bool read = ReadBinary(reader, LowestLevel, &index);
            reader->Brackets--;
            if (!read) {
                PendOperator(reader, TokenOpenSquare, OrderInfix, InfixLevelOf(TokenOpenSquare), line, column);
                PendValue(reader, *operand);
                return false;
            }
            if (!ReadExpected(reader, TokenCloseSquare))
                return false;
            if (reader->Evaluating && !ApplyIndex(operand, &index))
                return false;
        } else if (token == TokenDot || token == TokenArrow) {
            TakeToken(reader);
            TokenCode nameToken;
            const unsigned char *value;
            if (!NextToken(reader, &nameToken, &value) || nameToken != TokenIdentifier)
                return false;
            if (reader->Evaluating && !ApplyMember(operand, token, LoadValue<SharedString>(value)))
                return false;
        } else {
            return true;
        }
    }
}

[[gnu::always_inline]] inline bool ReadPostfix(Reader *reader, Operand *operand) {
    return !IsPostfixStart(PeekToken(reader)) || ReadPostfixOperators(reader, operand);
}

// prefix-operator unary, the operator read
bool ReadPrefixed(Reader *reader, TokenCode token, Operand *operand) {
    int32_t line = reader->Line;
    int32_t column = reader->Column;
    if (!ReadUnary(reader, operand)) {
        PendOperator(reader, token, OrderPrefix, OperatorTable[token].PrefixLevel, line, column);
        return false;
    }
    if (!reader->Evaluating)
        return true;
    switch (token) {
    case TokenStar: return ApplyContents(operand);
    case TokenAmpersand: return ApplyAddressOf(reader->Cursor, operand);
    default: return ApplyPrefix(token, operand);
    }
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
    typeCursor.Pos = reader->Pos;
    typeCursor.Line = reader->Line;
    typeCursor.Column = static_cast<uint8_t>(reader->Column);
    TypeDesc *type;
    SharedString name;
    ParseTypeAndName(&typeCursor, &type, &name, nullptr);
    reader->Pos = typeCursor.Pos;
    reader->Line = typeCursor.Line;
    reader->Column = typeCursor.Column;
    DecodeNext(reader);
    if (!ReadExpected(reader, TokenCloseParen))
        return false;
    alignas(8) unsigned char held[sizeof(TypeDesc *)];
    StorePointer(held, type);
    ValueCell typeName{};
    typeName.Type = &TypeNameType;
    typeName.Data = held;
    SetInt(operand, SizeOfOperand(&typeName));
    return true;
}

// unary: literal | name postfix | "(" expression ")" postfix | prefix-operator unary | sizeof
bool ReadUnary(Reader *reader, Operand *operand) {
    NestingGuard guard(reader);
    TokenCode token;
    const unsigned char *value;
    if (guard.TooDeep() || !NextToken(reader, &token, &value))
        return false;
    switch (token) {
    case TokenIntegerLiteral:
    case TokenCharLiteral:
    case TokenFloatLiteral:
        return SetNumberLiteral(operand, token, value);
    case TokenIdentifier:
        return ReadName(reader, LoadValue<SharedString>(value), nullptr, operand, value - 2) &&
               ReadPostfix(reader, operand);
    case TokenOpenParen: {
        if (IsTypeWordToken(PeekToken(reader)))
            return false;  // a cast
        reader->Brackets++;
        bool read = ReadBinary(reader, LowestLevel, operand);
        reader->Brackets--;
        return read && ReadExpected(reader, TokenCloseParen) && ReadPostfix(reader, operand);
    }
    case TokenPlus:
    case TokenMinus:
    case TokenNot:
    case TokenTilde:
    case TokenStar:
    case TokenAmpersand:
        return ReadPrefixed(reader, token, operand);
    case TokenSizeof:
        return ReadSizeofType(reader, operand);
    default:
        return false;
    }
}

// The operators of level minLevel and above after the operand already read, left to right.
bool ReadOperators(Reader *reader, int minLevel, Operand *left) {
    for (;;) {
        TokenCode op = PeekToken(reader);
        if (!IsChainOperator(op) || LevelOf(op) < minLevel)
            return true;
        TakeToken(reader);
        int32_t line = reader->Line;
        int32_t column = reader->Column;
        int level = LevelOf(op);
        Operand right;
        bool decided = false;
        if (reader->Evaluating && (op == TokenLogicalAnd || op == TokenLogicalOr)) {
            if (!IsIntClass(*left))
                return false;
            decided = (op == TokenLogicalOr) == (IntOf(left) != 0);
        }
        if (decided) {
            // The right operand is only read; the placeholder 0 stands for it.
            reader->Evaluating = false;
            bool read = ReadBinary(reader, level + 1, &right);
            reader->Evaluating = true;
            if (!read)
                return false;
            SetInt(left, op == TokenLogicalOr);
            continue;
        }
        if (!ReadBinary(reader, level + 1, &right)) {
            PendOperator(reader, op, OrderInfix, level, line, column);
            PendValue(reader, *left);
            return false;
        }
        if (reader->Evaluating && !ApplyInfix(op, left, &right))
            return false;
    }
}

bool ReadBinary(Reader *reader, int minLevel, Operand *operand) {
    if (!ReadUnary(reader, operand))
        return false;
    TokenCode op = PeekToken(reader);
    return !IsChainOperator(op) || LevelOf(op) < minLevel || ReadOperators(reader, minLevel, operand);
}

bool IsPrefixOperator(TokenCode token) {
    return token == TokenPlus || token == TokenMinus || token == TokenNot || token == TokenTilde ||
           token == TokenStar || token == TokenAmpersand;
}

// expression: binary | lvalue assignment-operator binary | lvalue ("++" | "--")
//             | ("++" | "--") lvalue
// *result is what the expression gives. Once an assignment or step has stored, the reading is
// complete: nothing after the store can give up.
bool ReadWhole(Reader *reader, SharedString name, ValueCell *variable, Operand *result) {
    TokenCode first = TokenIdentifier;
    if (name != nullptr) {
        if (!ReadName(reader, name, variable, result, nullptr) || !ReadPostfix(reader, result))
            return false;
    } else {
        first = PeekToken(reader);
        if (IsStepToken(first)) {
            TakeToken(reader);
            if (!ReadUnary(reader, result)) {
                PendOperator(reader, first, OrderPrefix, OperatorTable[first].PrefixLevel, reader->Line, reader->Column);
                return false;
            }
            return EndsExpression(PeekToken(reader)) && ApplyStep(reader->Cursor, first, false, result);
        }
        if (!ReadUnary(reader, result))
            return false;
    }
    TokenCode op = PeekToken(reader);
    if (IsStepToken(op)) {
        if (IsPrefixOperator(first))
            return false;  // "*p++" steps the pointer
        TakeToken(reader);
        return EndsExpression(PeekToken(reader)) && ApplyStep(reader->Cursor, op, true, result);
    }
    if (IsAssignmentToken(op)) {
        TakeToken(reader);
        int32_t line = reader->Line;
        int32_t column = reader->Column;
        Operand source;
        if (!ReadBinary(reader, LowestLevel, &source)) {
            PendOperator(reader, op, OrderInfix, AssignmentLevel, line, column);
            PendValue(reader, *result);
            return false;
        }
        return EndsExpression(PeekToken(reader)) && ApplyAssignment(reader->Cursor, op, result, &source);
    }
    return ReadOperators(reader, LowestLevel, result) && EndsExpression(PeekToken(reader)) &&
           result->From != Origin::Macro;  // the general reader keeps a lone macro's value unconverted
}

// The held reader goes on from the call the reader stopped at, over what it held pending.
[[gnu::noinline]] ShortcutResult GoOnAtCall(ParserCursor *cursor, const Reader &reader, HeldStart *stop,
                                            ShortcutUse use, ValueCell **result, int32_t *number) {
    std::reverse(stop->Entries, stop->Entries + stop->Count);
    cursor->Pos = const_cast<unsigned char *>(reader.CallAt);
    cursor->Line = reader.CallLine;
    cursor->Column = reader.CallAt[1];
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
        if (!reader.AtCall)  // the held reader would decline it as well: it applies the same way
            return ShortcutDeclined;
        return GoOnAtCall(cursor, reader, &stop, use, result, number);
    }
    cursor->Pos = reader.Pos;
    cursor->Line = reader.Line;
    cursor->Column = reader.Column;
    if (use == ShortcutUse::Effect)
        return ShortcutDone;
    if ((use == ShortcutUse::Number && (IsIntClass(value) || IsDouble(value))) ||
        (use == ShortcutUse::Integer && IsIntClass(value))) {
        *number = IntOf(&value);
        return ShortcutNumber;
    }
    // What the general reader leaves: the result cell on the stack, without its node.
    ExprStackNode *top = nullptr;
    PushResult(cursor, &value, &top);
    *result = top->Value;
    StackPop(top, sizeof(ExprStackNode));
    return ShortcutCell;
}

ShortcutResult ReadExpressionShortcut(ParserCursor *cursor, SharedString name, ValueCell *variable, ShortcutUse use,
                                      ValueCell **result, int32_t *number) {
    if (use == ShortcutUse::Effect && RunPointerStatement(cursor, name, variable))
        return ShortcutDone;
    ShortcutResult outcome;
    if ((name == nullptr || variable != nullptr) && ReadSimpleShortcut(cursor, name, variable, use, &outcome, result, number)) {
        if (outcome != ShortcutDeclined)
            return outcome;
        // Declined there at a call: the call forms', or the held reader's.
        if (name != nullptr && use == ShortcutUse::Effect)
            return RunAssignedCall(cursor, name, variable);
        return ReadHeldExpression(cursor, name, variable, use, result, number);
    }
#ifndef TARVO_INTEGER_ONLY
    bool atCall = false;
    if (use == ShortcutUse::Effect && variable != nullptr && ReadDoubleShortcut(cursor, variable, &atCall))
        return ShortcutDone;
    if (atCall)
        return ReadHeldExpression(cursor, name, variable, use, result, number);
#endif
    if (MayBeRecordForm(name, variable, use) && ReadRecordShortcut(cursor, variable))
        return ShortcutDone;
    return ReadOtherShortcut(cursor, name, variable, use, result, number);
}
