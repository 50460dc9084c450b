// The operator appliers of each operand class, behind the dispatch of operators.cpp: pointers
// and addresses (pointer_operators.cpp), doubles (floating_operators.cpp). Like the dispatch
// routines, each pushes exactly one result above its operands and reports errors at the cursor
// it is given, which stands at the operator. Tested in tests/unit/expression_test.cpp.
#pragma once
#include "expression/stack_layout.h"
#include "lexer/tokens.h"

struct ParserCursor;
struct TypeDesc;
struct ValueCell;
struct ExprStackNode;

[[noreturn]] void InvalidOperation(ParserCursor *cursor);

// Bytes that one step of a pointer of this type moves: the compact size of its target; a whole
// array for a pointer to an array; 1 byte for void and other targets without size.
int PointerStep(TypeDesc *pointerType);
void PushPointerResult(ParserCursor *cursor, ExprStackNode **top, TypeDesc *pointerType, unsigned char *address);

void PushAddressOf(ParserCursor *cursor, ExprStackNode **top, ValueCell *operand);
// The storage that "*" operand and container "[" index "]" designate, with their checks; the
// Push forms push it.
StoragePart ContentsPart(ParserCursor *cursor, ValueCell *operand);
StoragePart IndexedPart(ParserCursor *cursor, ValueCell *container, ValueCell *index);
void PushContentsOf(ParserCursor *cursor, ExprStackNode **top, ValueCell *operand);
void PushIndexed(ParserCursor *cursor, ExprStackNode **top, ValueCell *container, ValueCell *index);
void PointerPrefixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand);
void PointerPostfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand);
void PointerNumberOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *pointer, ValueCell *number);
void PointerPairOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *bottom, ValueCell *topOperand);

#ifndef TARVO_INTEGER_ONLY
void DoublePrefixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand);
void DoublePostfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand);
void DoubleInfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *bottom, ValueCell *topOperand);
#endif
