// The fast reader's place in the tokens and its stops (shortcut.cpp, its only includer): the
// next token decoded once ahead, the nesting and pending counts, and what each level of its
// recursion adds to the held start as it unwinds from a stop.
#pragma once
#include <cstdint>
#include "expression/expression.h"
#include "expression/held_reader.h"
#include "expression/shortcut_grammar.h"
#include "expression/shortcut_values.h"
#include "lexer/token_stream.h"

namespace fast_reader {

using shortcut::Operand;

// Brackets, indexes and prefix operators nested deeper are left to the general reader.
constexpr int MaxNesting = 24;

// The entries the levels of the recursion may hold pending at once beyond those of the level
// that stops (three at most: a value, an operator and its right operand), so that a stop always
// fits the held start.
constexpr int PendLimit = HeldCapacity - 3;

// A place between tokens: after the last token read, on its line and at its column.
struct ReaderPlace {
    unsigned char *Pos;
    int32_t Line;
    int16_t Column;
};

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
    int Open = 0;            // entries the levels of the recursion would hold pending at a stop
    // Once a call has been made, the reading can no longer be given up: where it meets what it
    // does not take, it stops, and the held reader goes on from there (Stop's place) over the
    // entries the recursion holds pending, collected innermost first as it unwinds.
    bool Called = false;
    bool Stopping = false;
    HeldStart *Stop = nullptr;
    ReaderPlace StopPlace;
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

inline void ReaderInit(Reader *reader, ParserCursor *cursor, const ParserCursor *place) {
    reader->Cursor = cursor;
    reader->Pos = place->Pos;
    reader->Line = place->Line;
    reader->Column = place->Column;
    DecodeNext(reader);
}

inline ReaderPlace PlaceOf(const Reader *reader) { return ReaderPlace{reader->Pos, reader->Line, reader->Column}; }

inline void ReturnTo(Reader *reader, const ReaderPlace &place) {
    reader->Pos = place.Pos;
    reader->Line = place.Line;
    reader->Column = place.Column;
    DecodeNext(reader);
}

// The cursor at a place, where a reader goes on or a report points.
inline void PutCursorAt(ParserCursor *cursor, const ReaderPlace &place) {
    cursor->Pos = place.Pos;
    cursor->Line = place.Line;
    cursor->Column = static_cast<uint8_t>(place.Column);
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

// Counts the nesting of the reader's recursion while it lives.
struct NestingGuard {
    Reader *Owner;
    explicit NestingGuard(Reader *reader) : Owner(reader) { reader->Depth++; }
    ~NestingGuard() { Owner->Depth--; }
    bool TooDeep() const { return Owner->Depth > MaxNesting; }
};

// Counts the entries a level would hold pending while it reads a part of its own. After a call
// a part is read only where a stop in it would fit the held start (Fits).
struct PendingGuard {
    Reader *Owner;
    int Entries;
    PendingGuard(Reader *reader, int entries) : Owner(reader), Entries(entries) { reader->Open += entries; }
    ~PendingGuard() { Owner->Open -= Entries; }
    bool Fits() const { return !Owner->Called || Owner->Open <= PendLimit; }
};

// The reading goes on in the held reader from the reader's place.
inline bool StopHere(Reader *reader) {
    reader->Stopping = true;
    reader->StopPlace = PlaceOf(reader);
    reader->Stop->BracketLevel = BracketLevelStep * reader->Brackets;
    return false;
}

// What the reader does not take: before any call it gives up, nothing done, for the general
// reader; after one it stops there.
inline bool Refuse(Reader *reader) { return reader->Called && StopHere(reader); }

// Refuse, before the tokens read from place on (null: the expression's first token, which the
// caller read; nothing is done before it).
inline bool RefuseAt(Reader *reader, const ReaderPlace *place) {
    if (!reader->Called || place == nullptr)
        return false;
    ReturnTo(reader, *place);
    return StopHere(reader);
}

// While the reader unwinds from a stop, what a level of its recursion holds pending: a value, or
// an operator at its table level within the brackets open there.
inline void PendValue(Reader *reader, const Operand &value) {
    if (reader->Stopping)
        reader->Stop->PushValue(value);
}

inline void PendOperator(Reader *reader, TokenCode token, OperatorOrder order, int tableLevel, int32_t line,
                  int32_t column) {
    if (reader->Stopping)
        reader->Stop->PushOperator(token, order, tableLevel + BracketLevelStep * reader->Brackets, line,
                                   static_cast<uint8_t>(column));
}

// An infix operator pending with its right operand, read: right, the operator, left.
inline void PendInfix(Reader *reader, TokenCode token, int tableLevel, int32_t line, int32_t column, const Operand &left,
               const Operand &right) {
    PendValue(reader, right);
    PendOperator(reader, token, OrderInfix, tableLevel, line, column);
    PendValue(reader, left);
}

}  // namespace fast_reader
