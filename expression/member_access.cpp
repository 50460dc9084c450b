// Member access with "." and "->", applied at once when its token is read (it is never pushed as
// an operator): the operand on top of the expression stack is replaced by its member. Does not
// look at precedence; the reader collapses to level 15 first.
// Tested in tests/unit/expression_test.cpp and tests/programs/expressions.
#include <cstdint>
#include "core/data_access.h"
#include "core/symbol_table.h"
#include "core/report.h"
#include "expression/expression.h"
#include "expression/stack_layout.h"
#include "lexer/token_stream.h"
#include "types/owned_storage.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// Behind "->" the struct may be anywhere the program pointed; the address only wraps around.
unsigned char *MemberAddress(unsigned char *structData, int offset) {
    return reinterpret_cast<unsigned char *>(reinterpret_cast<uintptr_t>(structData) + static_cast<uintptr_t>(offset));
}

bool IsStructOrUnion(TypeDesc *type) { return type->Kind == KindStruct || type->Kind == KindUnion; }

// The struct or union that a member access looks into: the operand itself, or behind "->" the
// storage it points to (no container).
StoragePart HolderOf(ParserCursor *cursor, ValueCell *operand, TokenCode token, const char *text) {
    bool arrow = token == TokenArrow;
    StoragePart holder{operand, operand->Type, operand->Data, operand->IsAssignable != 0, operand->LValueOwner};
    if (arrow && operand->Type->Kind == KindPointer)
        holder = {nullptr, operand->Type->Parent, LoadPointer(operand->Data), true, nullptr};
    if ((arrow && operand->Type->Kind != KindPointer) || !IsStructOrUnion(holder.Type))
        ErrorAtCursor(cursor, "can't use '%s' on something that's not a struct or union %s : it's a %t", text,
                      arrow ? "pointer" : "", operand->Type);
    return holder;
}

}  // namespace

// member-access: operand "." identifier | operand "->" identifier
// Stack: ... [operand][node] -> ... [member][node]
void ReadMemberAccess(ParserCursor *cursor, ExprStackNode **top, TokenCode token, bool run) {
    const char *text = OperatorText(token);
    ValueCell *nameValue;
    if (GetToken(cursor, &nameValue, true) != TokenIdentifier)
        ErrorAtCursor(cursor, "need an structure or union member after '%s'", text);
    if (!run)
        return;
    SharedString name = LoadValue<SharedString>(nameValue->Data);
    ExprStackNode *operandNode = *top;
    ValueCell *operand = operandNode->Value;
    StoragePart holder = HolderOf(cursor, operand, token, text);
    ValueCell *member;
    if (holder.Type->MemberTable == nullptr ||
        !TableLookup(holder.Type->MemberTable, name, &member, nullptr, nullptr, nullptr))
        ErrorAtCursor(cursor, "doesn't have a member called '%s'", name);
    if (holder.Data == nullptr)
        ErrorAtCursor(cursor, "NULL pointer dereference");
    unsigned char *address = MemberAddress(holder.Data, LoadInt(member->Data));
    if (holder.Container == nullptr)
        holder.IsLValue = CheckPointerAccess(cursor, member->Type, address);
    *top = operandNode->Next;
    ReplaceWithPart(cursor, top, operand, {holder.Container, member->Type, address, holder.IsLValue, holder.Owner});
}
