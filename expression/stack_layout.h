// How an applied operator's result replaces its operands on the interpreter stack.
//
// The operands of an operator stay allocated while it runs, so nothing it reads can have been
// overwritten by what it pushes; it pushes its result above them, and the collapse then slides
// the result block (cell, data, node) down over the operands. A result that designates storage
// inside a temporary operand (a member of a struct returned by a call, an element of such an
// array) takes a copy of that storage instead, so no header ever points at released stack.
// Tested in tests/unit/expression_test.cpp.
#pragma once

struct ParserCursor;
struct TypeDesc;
struct ValueCell;
struct ExprStackNode;

// Stack before: [operands from operandBase][result cell, its data, its node]; after: the result
// block starting at operandBase. The top node must be the result's node.
void SettleResult(ExprStackNode **top, void *operandBase);

// Releases everything on the interpreter stack from base up.
void ReleaseStackFrom(void *base);

// Storage that a result designates: part of the operand container, or storage elsewhere
// (behind a pointer) when the container is null.
struct StoragePart {
    const ValueCell *Container;
    TypeDesc *Type;
    unsigned char *Data;
    bool IsLValue;
    ValueCell *Owner;
};

// A part of a temporary on the stack goes with it when the result is settled: it is pushed as a
// copy then.
bool PartIsCopied(const StoragePart &part);

// Pushes the part: a header sharing the storage, or, when it is copied, a cell holding a copy
// (not an lvalue).
void PushPartOf(ParserCursor *cursor, ExprStackNode **top, const StoragePart &part);

// Replaces the operands from operandBase up (*top already below them) with the part: pushed in
// their place when it lies outside them, else pushed above them as a copy and settled.
void ReplaceWithPart(ParserCursor *cursor, ExprStackNode **top, void *operandBase, const StoragePart &part);

// "The destination itself" as the result of an assignment: it designates the same storage again.
void PushGivenBack(ParserCursor *cursor, ExprStackNode **top, ValueCell *destination);

// A value pushed as a result only: a copy that is never an lvalue.
void PushResultCopy(ParserCursor *cursor, ExprStackNode **top, ValueCell *value);
