// Struct, union and enum specifiers after their keyword: tags, bodies, member layout and enum
// constants. Bodies are accepted only at global level; enum types are int.
// Tested by tests/unit/types_test.cpp and the program tests under tests/programs/types.
#include "core/data_access.h"
#include "core/pool.h"
#include "core/symbol_table.h"
#include "core/report.h"
#include "expression/expression.h"
#include "lexer/token_stream.h"
#include "types/declarators.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// The struct and union bodies being read, innermost first. A member of one of them by value
// would take a size that is not known yet. Unlinked on every exit, an error report included.
struct OpenBody {
    TypeDesc *Type;
    OpenBody *Outer;
};
OpenBody *OpenBodies;

class OpenBodyGuard {
public:
    explicit OpenBodyGuard(TypeDesc *type) : Body{type, OpenBodies} { OpenBodies = &Body; }
    ~OpenBodyGuard() { OpenBodies = Body.Outer; }
    OpenBodyGuard(const OpenBodyGuard &) = delete;
    OpenBodyGuard &operator=(const OpenBodyGuard &) = delete;

private:
    OpenBody Body;
};

// The struct or union whose body is still open that a member type holds by value, or null.
TypeDesc *OpenBodyHeld(TypeDesc *type) {
    while (type->Kind == KindArray)
        type = type->Parent;
    for (OpenBody *body = OpenBodies; body != nullptr; body = body->Outer)
        if (body->Type == type)
            return type;
    return nullptr;
}

// tag: [identifier]; generated from the template when absent. Leaves the token after the tag
// peeked in *next.
SharedString ReadTag(ParserCursor *cursor, char *nameTemplate, TokenCode *next) {
    ValueCell *value;
    if (GetToken(cursor, &value, false) != TokenIdentifier) {
        *next = GetToken(cursor, nullptr, false);
        return NextAnonymousName(nameTemplate);
    }
    GetToken(cursor, &value, true);
    SharedString tag = LoadValue<SharedString>(value->Data);
    *next = GetToken(cursor, nullptr, false);
    return tag;
}

// Places one member: a struct member at the next offset its alignment allows, a union member at
// 0; the aggregate's size and alignment grow to hold it. Returns the member's offset.
int PlaceMember(ParserCursor *cursor, TypeDesc *aggregate, TypeDesc *memberType) {
    int memberSize = SizeOfType(memberType, memberType->ElementCount, true);
    int offset = 0;
    if (aggregate->Kind == KindStruct) {
        aggregate->Size = AlignUp(cursor, aggregate->Size, LayoutAlign(memberType));
        offset = aggregate->Size;
        aggregate->Size = GrowSize(cursor, aggregate->Size, memberSize);
    } else if (memberSize > aggregate->Size) {
        aggregate->Size = memberSize;
    }
    if (aggregate->Align < memberType->Align)
        aggregate->Align = memberType->Align;
    return offset;
}

// member: type-and-name ";"
void ParseMember(ParserCursor *cursor, TypeDesc *aggregate) {
    TypeDesc *memberType;
    SharedString memberName;
    ParseTypeAndName(cursor, &memberType, &memberName, nullptr);
    if (TypeDesc *open = OpenBodyHeld(memberType))
        ErrorAtCursor(cursor, "structure '%s' isn't complete", open->Name);
    int offset = PlaceMember(cursor, aggregate, memberType);
    ValueCell *member = ValueAllocData(cursor, sizeof(int32_t), false, nullptr, true);
    member->Type = memberType;
    StoreInt(member->Data, offset);
    if (!TableInsert(cursor, aggregate->MemberTable, memberName, member, cursor->FileName, cursor->Line, cursor->Column)) {
        HeapFree(member);  // owns nothing else; interactive input goes on after the report
        ErrorAtCursor(cursor, "member '%s' already defined", memberName);
    }
    if (GetToken(cursor, nullptr, true) != TokenSemicolon)
        ErrorAtCursor(cursor, "semicolon expected");
}

// struct-body: "{" member { member } "}"
void ParseStructBody(ParserCursor *cursor, TypeDesc *aggregate) {
    GetToken(cursor, nullptr, true);
    aggregate->MemberTable = NewMemberTable(cursor);
    OpenBodyGuard open(aggregate);
    do
        ParseMember(cursor, aggregate);
    while (GetToken(cursor, nullptr, false) != TokenCloseBrace);
    aggregate->Size = AlignUp(cursor, aggregate->Size, LayoutAlign(aggregate));
    GetToken(cursor, nullptr, true);
}

// The constant's value lives in a host temporary: VarDefine copies it into the new global.
void DefineEnumConstant(ParserCursor *cursor, SharedString name, int32_t value) {
    unsigned char data[sizeof(int32_t)];
    StoreInt(data, value);
    ValueCell constant{&IntType, data, nullptr, 0, 0, 0};
    VarDefine(cursor, name, &constant, &IntType, false);
}

// enum-body: "{" identifier ["=" integer-expression] { "," identifier ["=" integer-expression] } "}"
// Values are evaluated even in skipped code: the constants are defined either way. A constant
// is defined at its name's place.
void ParseEnumBody(ParserCursor *cursor) {
    GetToken(cursor, nullptr, true);
    IntType.MemberTable = &GlobalSymbols;
    int32_t running = 0;
    while (true) {
        ValueCell *value;
        if (GetToken(cursor, &value, true) != TokenIdentifier)
            ErrorAtCursor(cursor, "identifier expected");
        SharedString name = LoadValue<SharedString>(value->Data);
        ParserCursor namePlace;
        CursorCopy(&namePlace, cursor);
        if (GetToken(cursor, nullptr, false) == TokenAssign) {
            GetToken(cursor, nullptr, true);
            ExecMode mode = cursor->CurrentMode;
            cursor->CurrentMode = ModeExecute;
            running = ParseIntegerExpression(cursor);
            cursor->CurrentMode = mode;
        }
        DefineEnumConstant(&namePlace, name, running);
        TokenCode separator = GetToken(cursor, nullptr, true);
        if (separator == TokenCloseBrace)
            return;
        if (separator != TokenComma)
            ErrorAtCursor(cursor, "comma expected");
        running = WrapAdd(running, 1);
    }
}

}  // namespace

// struct-or-union: ("struct" | "union") (tag [struct-body] | struct-body)
// A reference without body needs a tag whose body has begun; a struct and a union may share a tag.
// A tag met only in a failed reference (interactive input goes on after it) may still get its body.
// A body inside a running function is refused first: the function's definition read it already.
void ParseStructOrUnion(ParserCursor *cursor, TypeDesc **type, bool isStruct) {
    TokenCode next;
    SharedString tag = ReadTag(cursor, StructNameTemplate, &next);
    if (next == TokenOpenBrace && TopFrame != nullptr)
        ErrorAtCursor(cursor, "struct/union definitions can only be globals");
    *type = GetDerivedType(cursor, &RootType, isStruct ? KindStruct : KindUnion, 0, tag, true);
    if (next == TokenOpenBrace) {
        if ((*type)->MemberTable != nullptr)
            ErrorAtCursor(cursor, "data type '%s' is already defined", tag);
        ParseStructBody(cursor, *type);
    } else if ((*type)->MemberTable == nullptr) {
        ErrorAtCursor(cursor, "structure '%s' isn't defined", tag);
    }
}

// enum: "enum" (tag [enum-body] | enum-body)
// The tag is registered, but the type is int; after any enum body every enum reference is accepted.
void ParseEnum(ParserCursor *cursor, TypeDesc **type) {
    TokenCode next;
    SharedString tag = ReadTag(cursor, EnumNameTemplate, &next);
    bool hasBody = next == TokenOpenBrace;
    if (hasBody && TopFrame != nullptr)
        ErrorAtCursor(cursor, "enum definitions can only be globals");
    GetDerivedType(cursor, &RootType, KindEnum, 0, tag, !hasBody);
    *type = &IntType;
    if (hasBody)
        ParseEnumBody(cursor);
    else if (IntType.MemberTable == nullptr)
        ErrorAtCursor(cursor, "enum '%s' isn't defined", tag);
}
