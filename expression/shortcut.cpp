// The shortcut of the expression reader: the commonest expressions evaluated in execution mode
// straight from the tokens, without the expression stack. It takes int-kind, double and pointer
// values of variables, literals and literal macros, brackets, indexing, "." and "->", "*" and
// "&", the operators that only compute (with "&&" and "||" deciding as the general reader does),
// and at the top one assignment, compound assignment or step of an lvalue. Nothing it reads has
// an effect before that last store, so wherever the general reader would do anything else (report
// an error, call a function, cast, "?:", convert another way) it gives up with nothing done and
// the general reader reads the expression as ever: results, reports and carets are its own. It
// reads from a copy of the cursor's place, written back only when it succeeds, and keeps nothing
// between expressions.
// Tested by tests/programs/expressions (shortcut_*) and by every program test that reads such
// expressions.
#include "expression/shortcut.h"
#include <cstdint>
#include <cstring>
#include "core/data_access.h"
#include "core/memory_check.h"
#include "core/pool.h"
#include "core/symbol_table.h"
#include "expression/expression.h"
#include "expression/floating_fast.h"
#include "expression/integer_operators.h"
#include "expression/operator_classes.h"
#include "expression/stack_layout.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "parser/declarations.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// Brackets, indexes and prefix operators nested deeper are left to the general reader.
constexpr int MaxNesting = 24;

// Indexed by token code from TokenLogicalOr to TokenPercent: the precedence of each operator
// that only computes (the same order as the general reader's table).
constexpr uint8_t ChainLevel[] = {4, 5, 6, 7, 8, 9, 9, 10, 10, 10, 10, 11, 11, 12, 12, 13, 13, 13};
static_assert(sizeof ChainLevel == TokenPercent - TokenLogicalOr + 1);
constexpr int LowestLevel = 4;

bool IsChainOperator(TokenCode token) { return token >= TokenLogicalOr && token <= TokenPercent; }
int LevelOf(TokenCode token) { return ChainLevel[token - TokenLogicalOr]; }

// The tokens that end an expression read from its start with no bracket or conditional open.
bool EndsExpression(TokenCode token) {
    return token == TokenSemicolon || token == TokenComma || token == TokenCloseParen ||
           token == TokenCloseSquare || token == TokenColon;
}

// The shortcut's own reading place, with the next token decoded once ahead.
struct Reader {
    ParserCursor *Cursor;
    unsigned char *Pos;      // after the last token read
    int16_t Line;
    int16_t Column;          // of the last token read
    TokenCode Next;          // the next token; TokenNone where it is not an ordinary one
    uint8_t NextWidth;       // its bytes in the buffer
    unsigned char *NextAt;   // where it stands, its line ends passed
    int16_t NextLine;
    bool Evaluating = true;  // false in a right operand that "&&" or "||" has decided
    int Depth = 0;
};

inline void DecodeNext(Reader *reader) {
    unsigned char *pos = reader->Pos;
    int16_t line = reader->Line;
    while (pos[0] == TokenEndOfLine) {
        line++;
        pos += 2;
    }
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

enum class Origin : uint8_t {
    Computed,  // a result, held in Bytes
    Literal,   // a literal's value, held in Bytes
    Macro,     // a literal macro's value, held in Bytes
    Name,      // a variable's own storage
    Part,      // an element, member or target: storage elsewhere
};

// A value as the general reader would hold it in a cell: its type and where its data is. The
// setters below write every field.
struct Operand {
    TypeDesc *Type;
    unsigned char *Storage;  // the storage a name or part designates; null for one held in Bytes
    ValueCell *Variable;     // a name's own cell
    Origin From;
    bool Assignable;
    alignas(8) unsigned char Bytes[8];

    unsigned char *Data() { return Storage != nullptr ? Storage : Bytes; }
    bool IsStorage() const { return Storage != nullptr; }
    TypeKind Kind() const { return Type->Kind; }
};

// A cell over an operand, for the routines that take one.
ValueCell CellOf(Operand *operand) {
    ValueCell cell{};
    cell.Type = operand->Type;
    cell.Data = operand->Data();
    cell.IsAssignable = operand->Assignable;
    cell.LValueOwner = operand->Assignable ? operand->Variable : nullptr;
    return cell;
}

bool IsIntClass(const Operand &operand) { return IsIntegerKind(operand.Kind()); }
#ifndef TARVO_INTEGER_ONLY
bool IsDouble(const Operand &operand) { return operand.Kind() == KindDouble; }
#else
constexpr bool IsDouble(const Operand &) { return false; }
#endif
bool IsPointer(const Operand &operand) { return operand.Kind() == KindPointer; }

int32_t IntOfOtherKind(Operand *operand) {
    ValueCell cell = CellOf(operand);
    return ReadInteger(&cell);
}

[[gnu::always_inline]] inline int32_t IntOf(Operand *operand) {
    return operand->Kind() == KindInt ? LoadInt(operand->Data()) : IntOfOtherKind(operand);
}

[[gnu::always_inline]] inline void SetComputed(Operand *operand, TypeDesc *type) {
    operand->Type = type;
    operand->Storage = nullptr;
    operand->Variable = nullptr;
    operand->From = Origin::Computed;
    operand->Assignable = false;
}

[[gnu::always_inline]] inline void SetInt(Operand *operand, int32_t value) {
    SetComputed(operand, &IntType);
    StoreInt(operand->Bytes, value);
}

void SetPointer(Operand *operand, TypeDesc *pointerType, unsigned char *address) {
    SetComputed(operand, pointerType);
    StorePointer(operand->Bytes, address);
}

#ifndef TARVO_INTEGER_ONLY
double DoubleOf(Operand *operand) {
    return IsDouble(*operand) ? LoadValue<double>(operand->Data()) : static_cast<double>(IntOf(operand));
}

void SetDouble(Operand *operand, double value) {
    SetComputed(operand, &DoubleType);
    StoreValue(operand->Bytes, value);
}
#endif

[[gnu::always_inline]] inline void SetPart(Operand *operand, TypeDesc *type, unsigned char *storage, bool assignable) {
    operand->Type = type;
    operand->Storage = storage;
    operand->Variable = nullptr;
    operand->From = Origin::Part;
    operand->Assignable = assignable;
}

unsigned char *OffsetAddress(unsigned char *address, int64_t bytes) {
    return reinterpret_cast<unsigned char *>(reinterpret_cast<uintptr_t>(address) + static_cast<uintptr_t>(bytes));
}

int AccessSize(TypeDesc *type) { return SizeOfType(type, type->ElementCount, true); }

// A value of the type reached through a pointer: only in memory the program owns; writable
// unless it is read-only storage.
bool SetTarget(Operand *operand, TypeDesc *type, unsigned char *address) {
    AccessKind kind;
    if (!ProbeAccess(address, AccessSize(type), &kind))
        return false;
    SetPart(operand, type, address, kind == AccessReadWrite);
    return true;
}

// An element of an array operand: inside the array it needs no further check.
bool SetElement(Operand *array, TypeDesc *type, unsigned char *address) {
    auto arraySize = static_cast<uintptr_t>(AccessSize(array->Type));
    auto size = static_cast<uintptr_t>(AccessSize(type));
    uintptr_t offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(array->Storage);
    AccessKind kind;
    if (!(size <= arraySize && offset <= arraySize - size) && !ProbeAccess(address, static_cast<int>(size), &kind))
        return false;
    SetPart(array, type, address, array->Assignable);
    return true;
}

// The value of a macro without parameters whose body is one number literal.
bool SetMacroValue(Operand *operand, ValueCell *macro) {
    MacroInfo *info = MacroInfoOf(macro);
    const ParserCursor &body = info->BodyCursor;
    if (info->ParameterCount > 0 || body.FileName == EmptyString || body.IfTakenDepth < body.IfDepth)
        return false;
    Reader reader;
    ReaderInit(&reader, nullptr, &body);
    TokenCode token;
    const unsigned char *value;
    if (!NextToken(&reader, &token, &value))
        return false;
    if (reader.NextAt[0] != TokenEndOfFunction)
        return false;
    if (token == TokenIntegerLiteral) {
        SetInt(operand, LoadInt(value));
    } else if (token == TokenCharLiteral) {
        SetComputed(operand, &CharType);
        operand->Bytes[0] = value[0];
#ifndef TARVO_INTEGER_ONLY
    } else if (token == TokenFloatLiteral) {
        SetDouble(operand, LoadValue<double>(value));
#endif
    } else {
        return false;
    }
    operand->From = Origin::Macro;
    return true;
}

// A name as an operand: a variable of any data kind or a literal macro; a call is the general
// reader's. Names in a decided operand are not looked up.
[[gnu::always_inline]] inline bool ReadName(Reader *reader, SharedString name, ValueCell *known, Operand *operand) {
    if (LookAtNext(reader) == TokenOpenParen)
        return false;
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
    operand->Type = variable->Type;
    operand->Storage = variable->Data;
    operand->Variable = variable;
    operand->From = Origin::Name;
    operand->Assignable = variable->IsAssignable;
    return true;
}

// container "[" index "]"
bool ApplyIndex(Operand *container, Operand *index) {
    if (!IsIntClass(*index))
        return false;
    int64_t position = IntOf(index);
    TypeDesc *type = container->Type;
    if (type->Kind == KindPointer) {
        unsigned char *address = LoadPointer(container->Data());
        return address != nullptr && SetTarget(container, type->Parent, OffsetAddress(address, position * PointerStep(type)));
    }
    if (type->Kind == KindArray && container->IsStorage())
        return SetElement(container, type->Parent, OffsetAddress(container->Storage, position * type->Parent->Size));
    return false;
}

// holder "." name | holder "->" name
bool ApplyMember(Operand *holder, TokenCode token, SharedString name) {
    TypeDesc *type = holder->Type;
    unsigned char *data = holder->Storage;
    bool throughPointer = token == TokenArrow;
    if (throughPointer) {
        if (type->Kind != KindPointer)
            return false;
        type = type->Parent;
        data = LoadPointer(holder->Data());
    }
    if ((type->Kind != KindStruct && type->Kind != KindUnion) || type->MemberTable == nullptr || data == nullptr)
        return false;
    SymbolEntry *entry = TableFind(type->MemberTable, name);
    if (entry == nullptr)
        return false;
    ValueCell *member = entry->Value;
    unsigned char *address = OffsetAddress(data, LoadInt(member->Data));
    if (throughPointer)
        return SetTarget(holder, member->Type, address);
    SetPart(holder, member->Type, address, holder->Assignable);
    return true;
}

// "*" pointer: its target; "*" array: the first element.
bool ApplyContents(Operand *operand) {
    if (IsPointer(*operand)) {
        unsigned char *address = LoadPointer(operand->Data());
        return address != nullptr && SetTarget(operand, operand->Type->Parent, address);
    }
    return operand->Kind() == KindArray && operand->IsStorage() &&
           SetElement(operand, operand->Type->Parent, operand->Storage);
}

// "&" lvalue
bool ApplyAddressOf(Reader *reader, Operand *operand) {
    if (!operand->IsStorage() || !operand->Assignable)
        return false;
    TypeDesc *pointerType = GetDerivedType(reader->Cursor, operand->Type, KindPointer, 0, EmptyString, true);
    SetPointer(operand, pointerType, operand->Storage);
    return true;
}

bool ApplyPrefix(TokenCode op, Operand *operand) {
    if (IsIntClass(*operand)) {
        int32_t result;
        if (!IntegerPrefixArithmetic(op, IntOf(operand), &result))
            return false;
        SetInt(operand, result);
        return true;
    }
#ifndef TARVO_INTEGER_ONLY
    if (IsDouble(*operand) && (op == TokenPlus || op == TokenMinus)) {
        double x = DoubleOf(operand);
        SetDouble(operand, op == TokenPlus ? x : -x);
        return true;
    }
#endif
    return false;
}

// pointer op number and pointer op pointer, the forms pointers take part in.
bool ApplyPointerInfix(TokenCode op, Operand *left, Operand *right) {
    auto *address = LoadPointer(left->Data());
    if (IsIntClass(*right)) {
        int64_t n = IntOf(right);
        if (op == TokenEqualEqual || op == TokenNotEqual) {
            if (n != 0)
                return false;
            SetInt(left, (address == nullptr) == (op == TokenEqualEqual));
            return true;
        }
        if ((op != TokenPlus && op != TokenMinus) || address == nullptr)
            return false;
        int64_t bytes = n * PointerStep(left->Type);
        SetPointer(left, left->Type, OffsetAddress(address, op == TokenPlus ? bytes : -bytes));
        return true;
    }
    if (!IsPointer(*right))
        return false;
    auto leftWord = reinterpret_cast<uintptr_t>(address);
    auto rightWord = reinterpret_cast<uintptr_t>(LoadPointer(right->Data()));
    if (op == TokenEqualEqual || op == TokenNotEqual) {
        SetInt(left, (leftWord == rightWord) == (op == TokenEqualEqual));
        return true;
    }
    if (op != TokenMinus)
        return false;
    int64_t elements = static_cast<int64_t>(leftWord - rightWord) / PointerStep(left->Type);
    SetInt(left, WrapInt(static_cast<uint32_t>(elements)));
    return true;
}

bool ApplyInfixOtherClasses(TokenCode op, Operand *left, Operand *right) {
#ifndef TARVO_INTEGER_ONLY
    if ((IsIntClass(*left) || IsDouble(*left)) && (IsIntClass(*right) || IsDouble(*right))) {
        double b = DoubleOf(left);
        double t = DoubleOf(right);
        double result;
        int32_t truth;
        if (DoubleArithmetic(op, b, t, &result))
            SetDouble(left, result);
        else if (Comparison(op, b, t, &truth))
            SetInt(left, truth);
        else
            return false;
        return true;
    }
#endif
    return IsPointer(*left) && ApplyPointerInfix(op, left, right);
}

[[gnu::always_inline]] inline bool ApplyInfix(TokenCode op, Operand *left, Operand *right) {
    if (!IsIntClass(*left) || !IsIntClass(*right))
        return ApplyInfixOtherClasses(op, left, right);
    int32_t result;
    if (!IntegerArithmetic(op, IntOf(left), IntOf(right), &result))
        return false;
    SetInt(left, result);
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
            Operand index;
            if (!ReadBinary(reader, LowestLevel, &index) || !ReadExpected(reader, TokenCloseSquare))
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

bool IsPostfixStart(TokenCode token) { return token == TokenOpenSquare || token == TokenDot || token == TokenArrow; }

[[gnu::always_inline]] inline bool ReadPostfix(Reader *reader, Operand *operand) {
    return !IsPostfixStart(PeekToken(reader)) || ReadPostfixOperators(reader, operand);
}

// unary: literal | name postfix | "(" expression ")" postfix | prefix-operator unary
bool ReadUnary(Reader *reader, Operand *operand) {
    NestingGuard guard(reader);
    TokenCode token;
    const unsigned char *value;
    if (guard.TooDeep() || !NextToken(reader, &token, &value))
        return false;
    switch (token) {
    case TokenIntegerLiteral:
        SetInt(operand, LoadInt(value));
        operand->From = Origin::Literal;
        return true;
    case TokenCharLiteral:
        SetComputed(operand, &CharType);
        operand->Bytes[0] = value[0];
        operand->From = Origin::Literal;
        return true;
#ifndef TARVO_INTEGER_ONLY
    case TokenFloatLiteral:
        SetDouble(operand, LoadValue<double>(value));
        operand->From = Origin::Literal;
        return true;
#endif
    case TokenIdentifier:
        return ReadName(reader, LoadValue<SharedString>(value), nullptr, operand) && ReadPostfix(reader, operand);
    case TokenOpenParen:
        if (IsTypeWordToken(PeekToken(reader)))
            return false;  // a cast
        return ReadBinary(reader, LowestLevel, operand) && ReadExpected(reader, TokenCloseParen) &&
               ReadPostfix(reader, operand);
    case TokenPlus:
    case TokenMinus:
    case TokenNot:
    case TokenTilde:
        return ReadUnary(reader, operand) && (!reader->Evaluating || ApplyPrefix(token, operand));
    case TokenStar:
        return ReadUnary(reader, operand) && (!reader->Evaluating || ApplyContents(operand));
    case TokenAmpersand:
        return ReadUnary(reader, operand) && (!reader->Evaluating || ApplyAddressOf(reader, operand));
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
        if (!ReadBinary(reader, level + 1, &right))
            return false;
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

// "++" or "--" before or after an lvalue: the number it gives, as a result.
bool ApplyStep(Reader *reader, TokenCode op, bool postfix, Operand *operand) {
    if (!operand->IsStorage() || !operand->Assignable)
        return false;
    if (IsIntClass(*operand)) {
        ValueCell cell = CellOf(operand);
        SetInt(operand, AssignInteger(reader->Cursor, &cell, WrapAdd(IntOf(operand), StepOf(op)), postfix));
        return true;
    }
#ifndef TARVO_INTEGER_ONLY
    if (IsDouble(*operand)) {
        double x = DoubleOf(operand);
        StoreValue(operand->Storage, x + StepOf(op));
        SetDouble(operand, postfix ? x : x + StepOf(op));
        return true;
    }
#endif
    if (!IsPointer(*operand))
        return false;
    unsigned char *address = LoadPointer(operand->Storage);
    if (address == nullptr)
        return false;
    unsigned char *stepped = OffsetAddress(address, int64_t(StepOf(op)) * PointerStep(operand->Type));
    StorePointer(operand->Storage, stepped);
    SetPointer(operand, operand->Type, postfix ? address : stepped);
    return true;
}

// Whether a pointer destination takes the source without coercion (the rules of the general
// assignment, first that applies): its own type, a void pointer, an array or pointer-to-array of
// its target type; the number 0 is the caller's.
bool PointerTakes(TypeDesc *destinationType, Operand *source, unsigned char **address) {
    TypeDesc *target = destinationType->Parent;
    TypeDesc *sourceType = source->Type;
    bool toVoidPointer = destinationType == VoidPointerType;
    TypeKind sourceKind = sourceType->Kind;
    if (sourceType == destinationType || sourceType == VoidPointerType || (toVoidPointer && sourceKind == KindPointer))
        *address = LoadPointer(source->Data());
    else if (sourceKind == KindArray && source->IsStorage() && (sourceType->Parent == target || toVoidPointer))
        *address = source->Storage;
    else if (sourceKind == KindPointer && sourceType->Parent->Kind == KindArray &&
             (sourceType->Parent->Parent == target || toVoidPointer))
        *address = LoadPointer(source->Data());
    else
        return false;
    return true;
}

// The address a pointer assignment stores; the destination itself is its result.
bool AssignPointer(TokenCode op, Operand *destination, Operand *source) {
    unsigned char *address;
    if (IsIntClass(*source)) {
        int64_t n = IntOf(source);
        if (op == TokenAssign && n == 0) {
            address = nullptr;
        } else if (op == TokenPlusAssign || op == TokenMinusAssign) {
            address = LoadPointer(destination->Storage);
            if (address == nullptr)
                return false;
            int64_t bytes = n * PointerStep(destination->Type);
            address = OffsetAddress(address, op == TokenPlusAssign ? bytes : -bytes);
        } else {
            return false;
        }
    } else if (op != TokenAssign || IsDouble(*source) || !PointerTakes(destination->Type, source, &address)) {
        return false;
    }
    StorePointer(destination->Storage, address);
    destination->From = Origin::Part;
    return true;
}

// destination assignment-operator source; *destination becomes the result: a number, or the
// destination itself for a pointer, struct, union or array.
bool ApplyAssignment(Reader *reader, TokenCode op, Operand *destination, Operand *source) {
    if (!destination->IsStorage() || !destination->Assignable)
        return false;
    ValueCell cell = CellOf(destination);
    if (IsIntClass(*destination) && IsIntClass(*source)) {
        int32_t value = IntOf(source);
        if (op != TokenAssign && !IntegerArithmetic(CompoundArithmetic(op), IntOf(destination), value, &value))
            return false;
        SetInt(destination, AssignInteger(reader->Cursor, &cell, value, false));
        return true;
    }
#ifndef TARVO_INTEGER_ONLY
    if ((IsIntClass(*destination) || IsDouble(*destination)) && (IsIntClass(*source) || IsDouble(*source))) {
        double result = DoubleOf(source);
        if (op != TokenAssign && !DoubleArithmetic(CompoundArithmetic(op), DoubleOf(destination), result, &result))
            return false;
        if (IsDouble(*destination)) {
            StoreValue(destination->Storage, result);
        } else {
            alignas(8) unsigned char bytes[sizeof(double)];
            StoreValue(bytes, result);
            ValueCell converted{};
            converted.Type = &DoubleType;
            converted.Data = bytes;
            AssignValue(reader->Cursor, &cell, &converted, true, nullptr, 0, false);
        }
        SetDouble(destination, result);
        return true;
    }
#endif
    TypeKind kind = destination->Kind();
    if (kind == KindPointer)
        return AssignPointer(op, destination, source);
    if ((kind != KindStruct && kind != KindUnion && kind != KindArray) || op != TokenAssign ||
        source->Type != destination->Type || !source->IsStorage())
        return false;
    std::memmove(destination->Storage, source->Storage, static_cast<size_t>(SizeOfValue(&cell, false)));
    destination->From = Origin::Part;
    return true;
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
        if (!ReadName(reader, name, variable, result) || !ReadPostfix(reader, result))
            return false;
    } else {
        first = PeekToken(reader);
        if (IsStepToken(first)) {
            TakeToken(reader);
            return ReadUnary(reader, result) && EndsExpression(PeekToken(reader)) &&
                   ApplyStep(reader, first, false, result);
        }
        if (!ReadUnary(reader, result))
            return false;
    }
    TokenCode op = PeekToken(reader);
    if (IsStepToken(op)) {
        if (IsPrefixOperator(first))
            return false;  // "*p++" steps the pointer
        TakeToken(reader);
        return EndsExpression(PeekToken(reader)) && ApplyStep(reader, op, true, result);
    }
    if (IsAssignmentToken(op)) {
        TakeToken(reader);
        Operand source;
        return ReadBinary(reader, LowestLevel, &source) && EndsExpression(PeekToken(reader)) &&
               ApplyAssignment(reader, op, result, &source);
    }
    return ReadOperators(reader, LowestLevel, result) && EndsExpression(PeekToken(reader)) &&
           result->From != Origin::Macro;  // the general reader keeps a lone macro's value unconverted
}

// What the general reader leaves for the result: a name as an lvalue of its own, a literal as
// its copy, a part (or an assigned destination) as a header over its storage, a number or
// address as a new cell.
void PushResult(Reader *reader, Operand *operand, ExprStackNode **top) {
    ParserCursor *cursor = reader->Cursor;
    switch (operand->From) {
    case Origin::Name: PushLValue(cursor, top, operand->Variable, 0); return;
    case Origin::Part:
        PushPartOf(cursor, top, StoragePart{nullptr, operand->Type, operand->Storage, operand->Assignable, nullptr});
        return;
    case Origin::Literal: {
        ValueCell literal = CellOf(operand);
        PushCopyOfValue(cursor, top, &literal);
        return;
    }
    default: break;
    }
    if (IsIntClass(*operand))
        PushIntResult(cursor, top, IntOf(operand));
#ifndef TARVO_INTEGER_ONLY
    else if (IsDouble(*operand))
        PushDoubleResult(cursor, top, DoubleOf(operand));
#endif
    else
        PushPointerResult(cursor, top, operand->Type, LoadPointer(operand->Bytes));
}

// The commonest expressions, "a" and "a op b" with a and b int-kind variables, int literals or
// literal macros (not a lone one) and op an operator that only computes, read straight from the
// tokens without the reader above: the same value, and the cursor where the general reader
// leaves it (after a name the line ends before the next token passed, the column that token's).
struct SimpleScan {
    unsigned char *Pos;
    int16_t Line;
    uint8_t Column;
};

inline unsigned char *PassLineEndsAt(unsigned char *pos, int16_t *line) {
    while (pos[0] == TokenEndOfLine) {
        (*line)++;
        pos += 2;
    }
    return pos;
}

// The number of a macro without parameters whose body is one int literal.
bool SimpleMacroNumber(ValueCell *macro, int32_t *number) {
    MacroInfo *info = MacroInfoOf(macro);
    const ParserCursor &body = info->BodyCursor;
    if (info->ParameterCount > 0 || body.FileName == EmptyString || body.IfTakenDepth < body.IfDepth)
        return false;
    int16_t line = 0;
    unsigned char *pos = PassLineEndsAt(body.Pos, &line);
    if (pos[0] != TokenIntegerLiteral && pos[0] != TokenCharLiteral)
        return false;
    *number = pos[0] == TokenIntegerLiteral ? LoadInt(pos + 2) : pos[2];
    return PassLineEndsAt(pos + TokenWidthOfOrdinary(pos[0]), &line)[0] == TokenEndOfFunction;
}

// One operand at the scan's place, the scan left behind it; *variable is a name's cell, else
// null; *unconverted for a literal macro or a char literal (0 to 255 are), whose lone value the
// general reader keeps of its own type.
[[gnu::always_inline]] inline bool ReadSimpleOperand(SimpleScan *scan, int32_t *number, ValueCell **variable,
                                                     bool *unconverted) {
    unsigned char *pos = PassLineEndsAt(scan->Pos, &scan->Line);
    *unconverted = pos[0] == TokenCharLiteral;
    *variable = nullptr;
    if (pos[0] == TokenIntegerLiteral || pos[0] == TokenCharLiteral) {
        *number = pos[0] == TokenIntegerLiteral ? LoadInt(pos + 2) : pos[2];
        scan->Column = pos[1];
        scan->Pos = pos + TokenWidthOfOrdinary(pos[0]);
        return true;
    }
    if (pos[0] != TokenIdentifier || pos[TokenWidthOfOrdinary(TokenIdentifier)] == TokenOpenParen)
        return false;  // not a name, or a call
    ValueCell *cell = VisibleValue(NameInToken(pos + 2));
    if (cell == nullptr)
        return false;
    TypeKind kind = cell->Type->Kind;
    if (IsIntegerKind(kind)) {
        *number = IntegerOperand(cell);
        *variable = cell;
    } else if (kind != KindMacro || !SimpleMacroNumber(cell, number)) {
        return false;
    } else {
        *unconverted = true;
    }
    pos = PassLineEndsAt(pos + TokenWidthOfOrdinary(TokenIdentifier), &scan->Line);
    scan->Pos = pos;
    if (TokenReadKinds.Kinds[pos[0]] == TokenReadSpecial)
        return false;
    scan->Column = pos[1];
    return true;
}

// The token at the scan's place, not read (TokenNone where it is not an ordinary one).
inline TokenCode SimpleNextToken(const SimpleScan *scan) {
    int16_t line = scan->Line;
    unsigned char *pos = PassLineEndsAt(scan->Pos, &line);
    return TokenReadKinds.Kinds[pos[0]] == TokenReadSpecial ? TokenNone : static_cast<TokenCode>(pos[0]);
}

// a [op b] up to a token that ends the expression; *variable is a lone name's cell, else null.
[[gnu::always_inline]] inline bool ReadSimpleValue(SimpleScan *scan, int32_t *value, ValueCell **variable, bool *unconverted) {
    if (!ReadSimpleOperand(scan, value, variable, unconverted))
        return false;
    TokenCode op = SimpleNextToken(scan);
    if (EndsExpression(op))
        return true;
    if (!IsChainOperator(op))
        return false;
    scan->Pos = PassLineEndsAt(scan->Pos, &scan->Line);
    scan->Column = scan->Pos[1];
    scan->Pos += TokenWidthOfOrdinary(op);
    int32_t right;
    *unconverted = false;
    if (!ReadSimpleOperand(scan, &right, variable, unconverted) || !EndsExpression(SimpleNextToken(scan)) ||
        !IntegerArithmetic(op, *value, right, value))
        return false;
    *variable = nullptr;
    *unconverted = false;
    return true;
}

// After an assignable int-kind name: "=" or a compound assignment and a simple value, or a
// postfix "++" or "--"; the number the assignment gives.
bool ReadSimpleAssignment(SimpleScan *scan, ParserCursor *cursor, ValueCell *destination, int32_t *value) {
    unsigned char *pos = PassLineEndsAt(scan->Pos, &scan->Line);
    auto op = static_cast<TokenCode>(pos[0]);
    bool step = IsStepToken(op);
    if (!step && !IsAssignmentToken(op))
        return false;
    scan->Pos = pos + TokenWidthOfOrdinary(op);
    scan->Column = pos[1];
    if (step) {
        if (!EndsExpression(SimpleNextToken(scan)))
            return false;
        *value = AssignInteger(cursor, destination, WrapAdd(IntegerOperand(destination), StepOf(op)), true);
        return true;
    }
    ValueCell *variable;
    bool unconverted;
    if (!ReadSimpleValue(scan, value, &variable, &unconverted) ||
        (op != TokenAssign && !IntegerArithmetic(CompoundArithmetic(op), IntegerOperand(destination), *value, value)))
        return false;
    *value = AssignInteger(cursor, destination, *value, false);
    return true;
}

// The simple forms: at an expression's start, a [op b]; after a given int-kind name, its
// assignment or step.
bool ReadSimple(ParserCursor *cursor, SharedString name, ValueCell *given, ShortcutUse use, ShortcutResult *outcome,
                ValueCell **result, int32_t *number) {
    SimpleScan scan{cursor->Pos, cursor->Line, cursor->Column};
    int32_t value;
    ValueCell *variable = nullptr;
    if (name != nullptr) {
        if (!IsIntegerKind(given->Type->Kind) || !given->IsAssignable ||
            !ReadSimpleAssignment(&scan, cursor, given, &value))
            return false;
    } else {
        bool unconverted;
        if (!ReadSimpleValue(&scan, &value, &variable, &unconverted) || (unconverted && use == ShortcutUse::Cell))
            return false;
    }
    cursor->Pos = scan.Pos;
    cursor->Line = scan.Line;
    cursor->Column = scan.Column;
    if (use == ShortcutUse::Effect) {
        *outcome = ShortcutDone;
    } else if (use == ShortcutUse::Number) {
        *number = value;
        *outcome = ShortcutNumber;
    } else {
        ExprStackNode *top = nullptr;
        if (variable != nullptr)
            PushLValue(cursor, &top, variable, 0);
        else
            PushIntResult(cursor, &top, value);
        *result = top->Value;
        StackPop(top, sizeof(ExprStackNode));
        *outcome = ShortcutCell;
    }
    return true;
}

}  // namespace

ShortcutResult ReadExpressionShortcut(ParserCursor *cursor, SharedString name, ValueCell *variable, ShortcutUse use,
                                      ValueCell **result, int32_t *number) {
    ShortcutResult outcome;
    if ((name == nullptr || variable != nullptr) && ReadSimple(cursor, name, variable, use, &outcome, result, number))
        return outcome;
    Reader reader;
    ReaderInit(&reader, cursor, cursor);
    Operand value;
    if (!ReadWhole(&reader, name, variable, &value))
        return ShortcutDeclined;
    cursor->Pos = reader.Pos;
    cursor->Line = reader.Line;
    cursor->Column = reader.Column;
    if (use == ShortcutUse::Effect)
        return ShortcutDone;
    if (use == ShortcutUse::Number && (IsIntClass(value) || IsDouble(value))) {
        *number = IntOf(&value);
        return ShortcutNumber;
    }
    // What the general reader leaves: the result cell on the stack, without its node.
    ExprStackNode *top = nullptr;
    PushResult(&reader, &value, &top);
    *result = top->Value;
    StackPop(top, sizeof(ExprStackNode));
    return ShortcutCell;
}
