// Applying one operator to operands the expression stack has already evaluated; each pushes
// exactly one result. Tested in tests/unit/expression_test.cpp and the program tests.
#pragma once
#include <cstdint>
#include "lexer/tokens.h"

struct ParserCursor;
struct ValueCell;
struct ExprStackNode;

void ExpressionPrefixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand);
void ExpressionPostfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *operand);
void ExpressionInfixOperator(ParserCursor *cursor, ExprStackNode **top, TokenCode op, ValueCell *bottom, ValueCell *topOperand);
void ApplyQuestionMark(ParserCursor *cursor, ExprStackNode **top, ValueCell *afterQuestion, ValueCell *condition);
void ApplyColon(ParserCursor *cursor, ExprStackNode **top, ValueCell *afterColon, ValueCell *questionResult);
// What sizeof gives its operand: a type name's size, or a value's.
int32_t SizeOfOperand(ValueCell *operand);
