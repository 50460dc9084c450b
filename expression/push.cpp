// The routines that put values on the expression stack, and the settling of an operator's
// result over its operands (stack_layout.h). Every value node is allocated directly after its
// cell (the header, then the cell's data when it lives on the stack), so a result is always one
// block at the stack top: [cell][data][node]. Nothing here frees anything or reports anything
// but "out of memory".
// Tested in tests/unit/expression_test.cpp.
#include <cstddef>
#include <cstring>
#include <new>
#include "core/data_access.h"
#include "core/internal_check.h"
#include "core/memory_check.h"
#include "core/pool.h"
#include "core/report.h"
#include "expression/expression.h"
#include "expression/stack_layout.h"
#include "expression/values.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// The commonest pushes take one allocation for a cell, dataSize bytes of its own data and its
// node, laid out exactly as the separate allocations would be. The header and node are written
// whole; the data is the caller's to fill (cleared only where clearData asks).
inline ValueCell *PushCellBlock(ParserCursor *cursor, ExprStackNode **top, TypeDesc *type, int dataSize,
                                bool clearData) {
    int cellSize = RoundToGranule(VALUE_CELL_SIZE + dataSize);
    auto *block = static_cast<unsigned char *>(StackGetUncleared(cursor, cellSize + int(sizeof(ExprStackNode))));
    if (clearData)
        std::memset(block + VALUE_CELL_SIZE, 0, static_cast<size_t>(cellSize - VALUE_CELL_SIZE));
    auto *cell = new (block) ValueCell{};
    cell->Type = type;
    cell->Data = block + VALUE_CELL_SIZE;
    cell->DataOnStack = dataSize > 0;
    StackDataOwned(cell->Data, dataSize);
    auto *node = new (block + cellSize) ExprStackNode{};
    node->Next = *top;
    node->Value = cell;
    *top = node;
    return cell;
}

// A header over storage owned elsewhere, with its node.
void PushSharedCell(ParserCursor *cursor, ExprStackNode **top, TypeDesc *type, unsigned char *data, bool isLValue,
                    ValueCell *owner) {
    ValueCell *cell = PushCellBlock(cursor, top, type, 0, false);
    cell->Data = data;
    cell->IsAssignable = isLValue;
    cell->LValueOwner = owner;
}

}  // namespace

// Stack: ... -> ... [node of value]
void PushValueNode(ParserCursor *cursor, ExprStackNode **top, ValueCell *value) {
    auto *node = new (StackGetUncleared(cursor, sizeof(ExprStackNode))) ExprStackNode{};
    node->Next = *top;
    node->Value = value;
    *top = node;
}

// Stack: ... -> ... [fresh zero-filled cell of the type][node]
ValueCell *PushNewValueOfType(ParserCursor *cursor, ExprStackNode **top, TypeDesc *type) {
    ValueCell *cell = ValueAllocType(cursor, type, false, nullptr, false);
    PushValueNode(cursor, top, cell);
    return cell;
}

// Stack: ... -> ... [copy of the value with its data][node]; the lvalue flag and owner carry over.
// The source is never in the space the copy takes: operands stay allocated until their result
// is settled, and literals come from the lexer's own cell.
void PushCopyOfValue(ParserCursor *cursor, ExprStackNode **top, ValueCell *value) {
    if (value->Type == &IntType && !value->IsAssignable && value->LValueOwner == nullptr) {  // an int literal
        PushIntResult(cursor, top, LoadInt(value->Data));
        return;
    }
    int dataSize = SizeOfValue(value, false);
    int copySize = SizeOfValue(value, true);
    ValueCell *copy = PushCellBlock(cursor, top, value->Type, dataSize, copySize < dataSize);
    std::memcpy(copy->Data, value->Data, static_cast<size_t>(copySize));
    copy->IsAssignable = value->IsAssignable;
    copy->LValueOwner = value->LValueOwner;
}

// Stack: ... -> ... [header over the value's storage + offset][node]
void PushLValue(ParserCursor *cursor, ExprStackNode **top, ValueCell *value, int offset) {
    bool isLValue = value->IsAssignable;
    PushSharedCell(cursor, top, value->Type, value->Data + offset, isLValue, isLValue ? value : nullptr);
}

void PushIntResult(ParserCursor *cursor, ExprStackNode **top, int32_t value) {
    StoreInt(PushCellBlock(cursor, top, &IntType, sizeof(int32_t), false)->Data, value);
}

#ifndef TARVO_INTEGER_ONLY
void PushDoubleResult(ParserCursor *cursor, ExprStackNode **top, double value) {
    StoreValue(PushCellBlock(cursor, top, &DoubleType, sizeof(double), false)->Data, value);
}
#endif

void SettleResult(ExprStackNode **top, void *operandBase) {
    ExprStackNode *node = *top;
    auto *ResultCell = reinterpret_cast<unsigned char *>(node->Value);
    auto *OperandBase = static_cast<unsigned char *>(operandBase);
    // The result must be the newest block, pushed above the operands it replaces.
    INTERNAL_CHECK("expression", ResultCell >= OperandBase &&
                                     reinterpret_cast<unsigned char *>(node) + RoundToGranule(sizeof(ExprStackNode)) ==
                                         Pool.HeapStackTop);
    ptrdiff_t gap = ResultCell - OperandBase;
    if (gap == 0)
        return;
    std::memmove(OperandBase, ResultCell, static_cast<size_t>(Pool.HeapStackTop - ResultCell));
    StackShadowMoved(OperandBase, ResultCell, static_cast<size_t>(Pool.HeapStackTop - ResultCell));
    auto *cell = reinterpret_cast<ValueCell *>(OperandBase);
    if (cell->DataOnStack)
        cell->Data -= gap;
    auto *moved = reinterpret_cast<ExprStackNode *>(reinterpret_cast<unsigned char *>(node) - gap);
    moved->Value = cell;
    StackPop(nullptr, static_cast<int>(gap));
    *top = moved;
}

// Stack addresses are granule-aligned, so this is the pop of all above base, without its sums.
void ReleaseStackFrom(void *base) {
    auto *mark = static_cast<unsigned char *>(base);
    if (mark >= Pool.PoolBase && mark <= Pool.HeapStackTop)
        Pool.HeapStackTop = mark;
}

bool PartIsCopied(const StoragePart &part) { return part.Container != nullptr && part.Container->DataOnStack; }

void PushPartOf(ParserCursor *cursor, ExprStackNode **top, const StoragePart &part) {
    if (!PartIsCopied(part)) {
        PushSharedCell(cursor, top, part.Type, part.Data, part.IsLValue, part.Owner);
        return;
    }
    // The temporary goes when the result is settled over it: keep the part, not a view of it.
    ValueCell *copy = PushNewValueOfType(cursor, top, part.Type);
    std::memcpy(copy->Data, part.Data, static_cast<size_t>(SizeOfType(part.Type, part.Type->ElementCount, true)));
}

void ReplaceWithPart(ParserCursor *cursor, ExprStackNode **top, void *operandBase, const StoragePart &part) {
    bool copied = PartIsCopied(part);
    if (!copied)
        ReleaseStackFrom(operandBase);
    PushPartOf(cursor, top, part);
    if (copied)
        SettleResult(top, operandBase);
}

void PushGivenBack(ParserCursor *cursor, ExprStackNode **top, ValueCell *destination) {
    PushPartOf(cursor, top, {destination, destination->Type, destination->Data, destination->IsAssignable != 0,
                             destination->LValueOwner});
}

void PushResultCopy(ParserCursor *cursor, ExprStackNode **top, ValueCell *value) {
    PushCopyOfValue(cursor, top, value);
    ValueCell *copy = (*top)->Value;
    copy->IsAssignable = false;
    copy->LValueOwner = nullptr;
}
