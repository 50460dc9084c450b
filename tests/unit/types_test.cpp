// Type descriptors and the type parser: built-in sizes, identity of derived types, size rules,
// declarators, struct and union layout, enum constants, generated tags and the release walk.
// Types are compared through a small dump: "*char" is a pointer to char, "[2][3]int" an array
// of 2 arrays of 3 ints, a layout lists the members by offset.
#include <algorithm>
#include <string>
#include <vector>
#include "core/data_access.h"
#include "expression/expression.h"
#include "types/declarators.h"
#include "types/remembered_types.h"
#include "types_test_support.h"

namespace {

// These tests feed small declarations to the type parser and compare the descriptors it builds,
// either by address or through a text dump. Derived types hang below their base in a tree under
// RootType, and asking for the same one again must give the same descriptor. Dump follows the
// Parent links, Layout reads the member table, and FindUnderRoot searches tagged types by kind and
// name. Types and globals stay defined through a test, so later cases often rely on earlier ones.
// The tests at the end check that parsing a remembered prefix gives the same result as reading its
// tokens.
std::string Dump(TypeDesc *type) {
    switch (type->Kind) {
    case KindVoid: return "void";
    case KindInt: return "int";
    case KindShort: return "short";
    case KindChar: return "char";
    case KindLong: return "long";
    case KindUnsignedInt: return "unsigned int";
    case KindUnsignedShort: return "unsigned short";
    case KindUnsignedLong: return "unsigned long";
    case KindDouble: return "double";
    case KindPointer: return "*" + Dump(type->Parent);
    // The outermost dimension comes first: int a[2][3] is an array of 2 whose Parent is an array
    // of 3.
    case KindArray: return "[" + std::to_string(type->ElementCount) + "]" + Dump(type->Parent);
    // A struct is shown by its tag, not its members, so a struct that points to itself does not
    // send the dump round in a circle.
    case KindStruct: return std::string("struct ") + type->Name;
    case KindUnion: return std::string("union ") + type->Name;
    case KindEnum: return std::string("enum ") + type->Name;
    default: return "?";
    }
}

// "size 8 align 4 {c:char@0 i:int@4}": members ordered by offset, then by name.
std::string Layout(TypeDesc *aggregate) {
    struct Member {
        int Offset;
        std::string Text;
    };
    std::vector<Member> members;
    SymbolTable *table = aggregate->MemberTable;
    // Buckets are in hash order, which says nothing about the layout, so the members are gathered
    // first and sorted afterwards.
    for (int bucket = 0; bucket < table->Size; bucket++)
        for (SymbolEntry *entry = table->Buckets[bucket]; entry != nullptr; entry = entry->Next)
            members.push_back({LoadInt(entry->Value->Data), std::string(entry->Key) + ":" + Dump(entry->Value->Type)});
    // Union members all lie at offset 0, so the text decides their order and keeps the result
    // stable.
    std::sort(members.begin(), members.end(), [](const Member &a, const Member &b) {
        return a.Offset != b.Offset ? a.Offset < b.Offset : a.Text < b.Text;
    });
    std::string text = "size " + std::to_string(aggregate->Size) + " align " + std::to_string(aggregate->Align) + " {";
    for (size_t i = 0; i < members.size(); i++)
        text += (i ? " " : "") + members[i].Text + "@" + std::to_string(members[i].Offset);
    return text + "}";
}

TypeDesc *FindUnderRoot(TypeKind kind, const char *name) {
    // Tags are interned, so comparing pointers compares names. Just the direct children of the
    // root are searched.
    for (TypeDesc *type = RootType.FirstDerived; type != nullptr; type = type->NextSibling)
        if (type->Kind == kind && type->Name == InternString(name))
            return type;
    return nullptr;
}

class TypesTest : public TypesFixture {
protected:
    // The type and name of a type-and-name text: "[2]int a"; the name is left out when absent.
    std::string Declared(const char *text, TokenCode *next = nullptr) {
        ParserCursor cursor = CursorOver(text);
        TypeDesc *type;
        SharedString name;
        ParseTypeAndName(&cursor, &type, &name, nullptr);
        if (next != nullptr)
            *next = GetToken(&cursor, nullptr, false);
        // The parser reports a missing name as EmptyString, which is why a pointer comparison is
        // enough.
        return Dump(type) + (name == EmptyString ? "" : std::string(" ") + name);
    }
    TypeDesc *BaseTypeOf(const char *text, ExecMode mode = ModeExecute) {
        ParserCursor cursor = CursorOver(text);
        cursor.CurrentMode = mode;
        TypeDesc *type;
        // ParseBaseType reads the specifier alone, so a declarator after it in the text stays
        // unread.
        EXPECT_TRUE(ParseBaseType(&cursor, &type, nullptr)) << text;
        return type;
    }
    ValueCell *Global(const char *name) {
        ValueCell *cell;
        VarLookup(nullptr, InternString(name), &cell);
        return cell;
    }
};

TEST_F(TypesTest, BuiltInDescriptors) {
    // The table fixes the sizes that scripts see: long has 4 bytes and double is aligned to 4,
    // whatever the host uses. Void and goto labels take no space.
    struct Case {
        TypeDesc *type;
        TypeKind kind;
        int size, align;
    } cases[] = {
        {&IntType, KindInt, 4, 4},           {&ShortType, KindShort, 2, 2},
        {&CharType, KindChar, 1, 1},         {&LongType, KindLong, 4, 4},
        {&UnsignedIntType, KindUnsignedInt, 4, 4}, {&UnsignedShortType, KindUnsignedShort, 2, 2},
        {&UnsignedLongType, KindUnsignedLong, 4, 4}, {&VoidType, KindVoid, 0, 1},
        {&FunctionType, KindFunction, 8, 8}, {&MacroType, KindMacro, 8, 8},
        {&GotoLabelType, KindGotoLabel, 0, 1}, {&DoubleType, KindDouble, 8, 4},
        {&TypeNameType, KindTypeName, 8, 8}, {CharPointerType, KindPointer, 8, 8},
        {CharPointerPointerType, KindPointer, 8, 8}, {VoidPointerType, KindPointer, 8, 8},
        {CharArrayType, KindArray, 1, 1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.type->Kind, c.kind);
        EXPECT_EQ(c.type->Size, c.size) << Dump(c.type);
        EXPECT_EQ(c.type->Align, c.align) << Dump(c.type);
    }
    EXPECT_EQ(Dump(CharPointerPointerType), "**char");
    EXPECT_EQ(CharPointerType->Parent, &CharType);
    EXPECT_EQ(VoidPointerType->Parent, &VoidType);
    // The derived descriptors made at start-up are the ones later searches find.
    EXPECT_EQ(GetDerivedType(nullptr, &CharType, KindPointer, 0, EmptyString, true), CharPointerType);
    // An array with no count is stored under count 0, so this search has to meet the descriptor
    // made at start-up.
    EXPECT_EQ(GetDerivedType(nullptr, &CharType, KindArray, 0, EmptyString, true), CharArrayType);
}

TEST_F(TypesTest, DerivedTypesExistOnce) {
    TypeDesc *intPointer = GetDerivedType(nullptr, &IntType, KindPointer, 0, EmptyString, true);
    EXPECT_EQ(GetDerivedType(nullptr, &IntType, KindPointer, 0, EmptyString, true), intPointer);
    TypeDesc *three = GetDerivedType(nullptr, &IntType, KindArray, 3, EmptyString, true);
    EXPECT_EQ(GetDerivedType(nullptr, &IntType, KindArray, 3, EmptyString, true), three);
    // The count is part of what identifies an array type, so 3 and 4 give different descriptors.
    EXPECT_NE(GetDerivedType(nullptr, &IntType, KindArray, 4, EmptyString, true), three);
    EXPECT_EQ(three->Size, 12);
    EXPECT_EQ(intPointer->Size, 8);
    EXPECT_EQ(Declared("int *p"), "*int p");
    ParserCursor first = CursorOver("int *p");
    TypeDesc *parsed;
    SharedString name;
    ParseTypeAndName(&first, &parsed, &name, nullptr);
    // The parser reaches the same descriptor as the direct call, so type equality can be tested by
    // pointer.
    EXPECT_EQ(parsed, intPointer);
    // False as the last argument asks for a new type. The first call makes it, and the second must
    // fail instead of returning the existing one.
    GetDerivedType(nullptr, &RootType, KindStruct, 0, InternString("x"), false);
    EXPECT_EQ(MessageOf([] { GetDerivedType(nullptr, &RootType, KindStruct, 0, InternString("x"), false); }),
              "data type 'x' is already defined");
}

TEST_F(TypesTest, SizeRules) {
    TypeDesc *shorts = GetDerivedType(nullptr, &ShortType, KindArray, 5, EmptyString, true);
    TypeDesc *chars = GetDerivedType(nullptr, &CharType, KindArray, 10, EmptyString, true);
    struct Case {
        TypeDesc *type;
        // The compact size is the plain one, while the slot size rounds a small scalar up to 4.
        // Arrays are not rounded here: ten chars stay 10. The count argument replaces the array's
        // own, so two shorts give 4 although the type holds five.
        int count, compact, slot;
    } cases[] = {
        {&CharType, 0, 1, 4}, {&ShortType, 0, 2, 4}, {&IntType, 0, 4, 4}, {&DoubleType, 0, 8, 8},
        {chars, 10, 10, 10},  {shorts, 5, 10, 10},   {shorts, 2, 4, 4},    {CharPointerType, 0, 8, 8},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SizeOfType(c.type, c.count, true), c.compact) << Dump(c.type);
        EXPECT_EQ(SizeOfType(c.type, c.count, false), c.slot) << Dump(c.type);
    }
    // The two cells differ in a single flag, the one that says the value lies on the stack.
    ValueCell onStack{&CharType, nullptr, nullptr, 0, 1, 0};
    ValueCell shared{&CharType, nullptr, nullptr, 0, 0, 0};
    // A char on the stack takes its slot of 4 bytes, not the 1 byte of its type. A cell off the
    // stack, or none at all, takes nothing.
    EXPECT_EQ(StackFootprintOfValue(&onStack), 4);
    EXPECT_EQ(StackFootprintOfValue(&shared), 0);
    EXPECT_EQ(StackFootprintOfValue(nullptr), 0);
}

TEST_F(TypesTest, Declarators) {
    struct Case {
        const char *text, *expected;
    } cases[] = {
        {"int x", "int x"},
        {"unsigned u", "unsigned int u"},
        {"unsigned short s", "unsigned short s"},
        {"unsigned long l", "unsigned long l"},
        {"signed s", "int s"},
        {"unsigned char c", "char c"},
        {"signed char c", "char c"},
        {"register long r", "long r"},
        {"char **p", "**char p"},
        {"int a[2][3]", "[2][3]int a"},
        {"int a[]", "[0]int a"},
        {"char *argv[4]", "[4]*char argv"},
        {"double d", "double d"},
        {"float f", "double f"},
        {"void *", "*void"},
        {"(char *) x", "*char x"},
        {"(int a)", "int a"},
    };
    for (const auto &c : cases) {
        TokenCode next;
        EXPECT_EQ(Declared(c.text, &next), c.expected) << c.text;
        // The parser must have read the whole text; a leftover token would mean that it stopped
        // early.
        EXPECT_EQ(next, TokenEndOfSource) << c.text;
    }
    // One specifier word: the int of "long int" is left unread.
    TokenCode next;
    EXPECT_EQ(Declared("long int", &next), "long");
    EXPECT_EQ(next, TokenKeywordInt);
    TypeDesc *array;
    SharedString name;
    ParserCursor cursor = CursorOver("int a[2][3]");
    ParseTypeAndName(&cursor, &array, &name, nullptr);
    // Two rows of three ints make 2 * 3 * 4 = 24 bytes, and the Parent is one row of 12.
    EXPECT_EQ(array->Size, 24);
    EXPECT_EQ(array->Parent->Size, 12);
}

TEST_F(TypesTest, StorageWordsAndTypedefNames) {
    ParserCursor cursor = CursorOver("extern static int");
    TypeDesc *type;
    // Starts at 0 so that the 1 below can come only from the word static.
    int isStatic = 0;
    ASSERT_TRUE(ParseBaseType(&cursor, &type, &isStatic));
    EXPECT_EQ(type, &IntType);
    EXPECT_EQ(isStatic, 1);

    // The value of a type name is a pointer to the descriptor it stands for, stored as raw bytes.
    unsigned char typeData[sizeof(TypeDesc *)];
    StoreValue(typeData, static_cast<TypeDesc *>(&UnsignedShortType));
    ValueCell typeName{&TypeNameType, typeData, nullptr, 0, 0, 0};
    VarDefine(nullptr, InternString("word"), &typeName, &TypeNameType, false);
    // The same kind of token as word, but its variable has type int, so the parser must look at
    // the variable to tell the two apart.
    VarDefine(nullptr, InternString("count"), nullptr, &IntType, true);
    EXPECT_EQ(Declared("word *w"), "*unsigned short w");

    // A variable that is not a type name starts no type: false, and nothing is consumed.
    ParserCursor notType = CursorOver("count = 1");
    ValueCell *value = nullptr;
    EXPECT_FALSE(ParseBaseType(&notType, &type, nullptr));
    EXPECT_EQ(type, nullptr);
    EXPECT_EQ(GetToken(&notType, &value, false), TokenIdentifier);
    EXPECT_EQ(LoadValue<SharedString>(value->Data), InternString("count"));
    ParserCursor notWord = CursorOver("+");
    EXPECT_FALSE(ParseBaseType(&notWord, &type, nullptr));
    // The token that starts no type must still be next, so that the caller can go on and read an
    // expression from it.
    EXPECT_EQ(GetToken(&notWord, nullptr, false), TokenPlus);
}

TEST_F(TypesTest, DeclaratorErrors) {
    struct Case {
        const char *text, *message;
    } cases[] = {
        {"* x", "t.c:1: bad type declaration"},
        {"", "t.c:1: bad type declaration"},
        {"int (x)", "t.c:1: bad type declaration"},
        {"(int x", "t.c:1: ')' expected"},
        {"nothing x", "t.c:1: 'nothing' is undefined"},
        {"int a[3", "t.c:1: ']' expected"},
        {"int a[-2]", "t.c:1: array size is negative"},
        {"int a[1000000000]", "t.c:1: data type too large"},
        {"char a[100000][100000]", "t.c:1: data type too large"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MessageOf([&] { Declared(c.text); }), c.message) << c.text;
}

// Counts are evaluated even where the declaration does not run.
TEST_F(TypesTest, ArrayCountInSkippedCode) {
    ParserCursor cursor = CursorOver("a[2+1]");
    // The surrounding code is being skipped, yet 2+1 must still come out as 3, because the type
    // depends on it.
    cursor.CurrentMode = ModeSkip;
    TypeDesc *type;
    SharedString name;
    ParseDeclarator(&cursor, &IntType, &type, &name);
    EXPECT_EQ(Dump(type), "[3]int");
    // The count is evaluated with the mode switched for a moment, and the caller's mode must be
    // back afterwards.
    EXPECT_EQ(cursor.CurrentMode, ModeSkip);
}

TEST_F(TypesTest, StructAndUnionLayouts) {
    // An opaque type has a size but no members. Here it takes 5 bytes and asks for no alignment,
    // as the layouts with opq below show.
    MakeOpaqueStructType(nullptr, InternString("opq"), 5);
    struct Case {
        const char *text, *layout;
    } cases[] = {
        {"struct s { char c; short h; int i; }", "size 8 align 4 {c:char@0 h:short@2 i:int@4}"},
        {"struct { int i; char c; }", "size 8 align 4 {i:int@0 c:char@4}"},
        {"union u { char c; int i; }", "size 4 align 4 {c:char@0 i:int@0}"},
        {"struct p { char c; char *p; }", "size 16 align 8 {c:char@0 p:*char@8}"},
        {"struct d { char c; double d; }", "size 12 align 4 {c:char@0 d:double@4}"},
        {"struct a { char c[3]; short s; }", "size 6 align 2 {c:[3]char@0 s:short@4}"},
        {"struct n { char c; struct s in; char e; }", "size 16 align 4 {c:char@0 in:struct s@4 e:char@12}"},
        {"struct e { int n; int data[]; }", "size 4 align 4 {n:int@0 data:[0]int@4}"},
        {"struct l { struct l *next; int v; }", "size 16 align 8 {next:*struct l@0 v:int@8}"},
        {"struct w { char c; struct opq o; char d; }", "size 7 align 1 {c:char@0 o:struct opq@1 d:char@6}"},
        {"struct z { struct opq o; }", "size 5 align 0 {o:struct opq@0}"},
        {"struct oa { struct opq o[2]; int i; }", "size 16 align 4 {o:[2]struct opq@0 i:int@12}"},
        {"union s { char x[3]; }", "size 3 align 1 {x:[3]char@0}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Layout(BaseTypeOf(c.text)), c.layout) << c.text;
    // A reference after the body is the same descriptor; struct and union tags are apart.
    EXPECT_EQ(BaseTypeOf("struct s"), FindUnderRoot(KindStruct, "s"));
    // The last case defined a union s beside the struct s of the first, so both tags are in use.
    EXPECT_NE(BaseTypeOf("union s"), BaseTypeOf("struct s"));
    // The second case has no tag and was the first to need a generated one, so it can be found
    // under this name.
    EXPECT_EQ(FindUnderRoot(KindStruct, "^s0001")->Size, 8);
}

TEST_F(TypesTest, StructErrors) {
    // Defines s first, so that the opening case below is a second definition.
    BaseTypeOf("struct s { int a; }");
    struct Case {
        const char *text, *message;
    } cases[] = {
        {"struct s { int b; }", "t.c:1: data type 's' is already defined"},
        {"struct t x", "t.c:1: structure 't' isn't defined"},
        {"struct t *p", "t.c:1: structure 't' isn't defined"},
        {"struct m { int a; char a; }", "t.c:1: member 'a' already defined"},
        {"struct m2 { int a, b; }", "t.c:1: semicolon expected"},
        {"struct m3 { }", "t.c:1: bad type declaration"},
        {"struct m4 { int; int; }", "t.c:1: member '' already defined"},
        {"struct r { int v; struct r self; }", "t.c:1: structure 'r' isn't complete"},
        {"struct r2 { struct q { struct r2 a[2]; } inner; }", "t.c:1: structure 'r2' isn't complete"},
        {"struct huge { char a[600000000]; char b[600000000]; }", "t.c:1: data type too large"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MessageOf([&] { BaseTypeOf(c.text); }), c.message) << c.text;
    // The tag of the failed reference can still be defined.
    EXPECT_EQ(Layout(BaseTypeOf("struct t { char c; }")), "size 1 align 1 {c:char@0}");
    // A failed body is no longer open: the type can be used by value afterwards.
    EXPECT_EQ(Layout(BaseTypeOf("struct after { struct r value; }")), "size 4 align 4 {value:struct r@0}");

    ParserCursor call = PlaceCursor("t.c", 1, 0);
    // With a frame on the stack the parser believes it is inside a function. Bodies are refused
    // there, while the reference to s at the end is still allowed.
    FramePush(&call, InternString("f"));
    EXPECT_EQ(MessageOf([&] { BaseTypeOf("struct g { int a; }"); }), "t.c:1: struct/union definitions can only be globals");
    EXPECT_EQ(MessageOf([&] { BaseTypeOf("enum { Q }"); }), "t.c:1: enum definitions can only be globals");
    EXPECT_EQ(BaseTypeOf("struct s"), FindUnderRoot(KindStruct, "s"));
}

TEST_F(TypesTest, GeneratedTags) {
    for (int i = 0; i < 3; i++)
        BaseTypeOf("struct { int a; }");
    BaseTypeOf("enum { A }");
    // Three structs without tags count up to 3, and the enum has a counter of its own that starts
    // at 1.
    EXPECT_NE(FindUnderRoot(KindStruct, "^s0003"), nullptr);
    EXPECT_NE(FindUnderRoot(KindEnum, "^e0001"), nullptr);
    // Seven bytes hold the six characters and the NUL. The name is counted up in place, so the
    // array must be writable.
    char counter[7] = "^s0199";
    // The carry runs through two digits, from 0199 to 0200.
    EXPECT_STREQ(NextAnonymousName(counter), "^s0200");
    std::strcpy(counter, "^s9999");
    // After 9999 the digits wrap to 0000. The result is an interned string, so it is compared by
    // pointer.
    EXPECT_EQ(NextAnonymousName(counter), InternString("^s0000"));
    // After ten thousand names the counter repeats, and a repeated name with a body is refused.
    std::strcpy(StructNameTemplate, "^s0000");
    // With the counter set back to 0000 the next name is the first one again, which the loop above
    // has already used.
    EXPECT_EQ(MessageOf([&] { BaseTypeOf("struct { int b; }"); }), "t.c:1: data type '^s0001' is already defined");
}

TEST_F(TypesTest, Enums) {
    // This must come before the first enum body, because afterwards any enum reference is
    // accepted.
    EXPECT_EQ(MessageOf([&] { BaseTypeOf("enum f x"); }), "t.c:1: enum 'f' isn't defined");
    EXPECT_EQ(BaseTypeOf("enum e { A, B = 5, C }"), &IntType);
    int values[] = {LoadInt(Global("A")->Data), LoadInt(Global("B")->Data), LoadInt(Global("C")->Data)};
    // A starts at 0, B is set to 5, and C goes on from there with 6.
    EXPECT_EQ(std::vector<int>(values, values + 3), (std::vector<int>{0, 5, 6}));
    EXPECT_FALSE(Global("B")->IsAssignable);
    EXPECT_EQ(Global("C")->Type, &IntType);
    EXPECT_NE(FindUnderRoot(KindEnum, "e"), nullptr);
    // After any enum body every enum reference is accepted and means int.
    EXPECT_EQ(BaseTypeOf("enum e"), &IntType);
    EXPECT_EQ(BaseTypeOf("enum other"), &IntType);
    ParserCursor skipped = CursorOver("enum { K = 7, L }");
    skipped.CurrentMode = ModeSkip;
    TypeDesc *type;
    ParseBaseType(&skipped, &type, nullptr);
    // The constants are defined even in skipped code: K is 7 and L follows with 8.
    EXPECT_EQ(LoadInt(Global("L")->Data), 8);
    struct Case {
        const char *text, *message;
    } cases[] = {
        {"enum e { D }", "t.c:1: data type 'e' is already defined"},
        {"enum { P, }", "t.c:1: identifier expected"},
        {"enum { P2 Q }", "t.c:1: comma expected"},
        {"enum { A }", "t.c:1: 'A' is already defined"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MessageOf([&] { BaseTypeOf(c.text); }), c.message) << c.text;
}

// The release walk handles chains far deeper than any recursion could.
TEST_F(TypesTest, ReleaseEmptiesTheTree) {
    TypeDesc *type = &IntType;
    // Each round makes a pointer to the type of the round before, which builds a single chain of
    // 200000 descriptors below int.
    for (int i = 0; i < 200000; i++)
        type = GetDerivedType(nullptr, type, KindPointer, 0, EmptyString, true);
    BaseTypeOf("struct s { int a; char *b[2]; }");
    ReleaseTypes();
    EXPECT_EQ(RootType.FirstDerived, nullptr);
    EXPECT_EQ(IntType.FirstDerived, nullptr);
    EXPECT_EQ(CharType.FirstDerived, nullptr);
    // Descriptors such as CharPointerType hang below the basic types and went with the release, so
    // they are built anew.
    InitialiseTypes();
}

}  // namespace

namespace {

// Holds the results of a parse together with the place where the cursor stopped, since a
// remembered parse has to match in both.
struct ParsedPrefix {
    TypeDesc *BaseType, *Type;
    SharedString Name;
    int IsStatic;
    unsigned char *Pos;
    int Line, Column;
};

// The cursor is taken by value, so the caller's copy stays at the start and the same text can be
// parsed again.
ParsedPrefix ParseRemembered(ParserCursor cursor) {
    ParsedPrefix parsed{};
    ParseRememberedTypeAndName(&cursor, &parsed.BaseType, &parsed.Type, &parsed.Name, &parsed.IsStatic);
    parsed.Pos = cursor.Pos;
    parsed.Line = cursor.Line;
    parsed.Column = cursor.Column;
    return parsed;
}

void ExpectSameParse(const ParsedPrefix &a, const ParsedPrefix &b) {
    EXPECT_EQ(a.BaseType, b.BaseType);
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.IsStatic, b.IsStatic);
    EXPECT_EQ(a.Pos, b.Pos);
    // A different line or column would not change the type, but later error messages would point
    // to the wrong place.
    EXPECT_EQ(a.Line, b.Line);
    EXPECT_EQ(a.Column, b.Column);
}

}  // namespace

TEST_F(TypesTest, ARememberedTypeParseGivesWhatReadingGives) {
    // Defines struct s beforehand, because one of the cases refers to it by tag.
    ParserCursor global = CursorOver("struct s { int a; }");
    TypeDesc *type;
    SharedString name;
    ParseTypeAndName(&global, &type, &name, nullptr);
    unsigned char typeData[sizeof(TypeDesc *)];
    StoreValue(typeData, static_cast<TypeDesc *>(&UnsignedShortType));
    ValueCell typeName{&TypeNameType, typeData, nullptr, 0, 0, 0};
    ValueCell *word = VarDefine(nullptr, InternString("word"), &typeName, &TypeNameType, false);
    struct Case {
        const char *Text;
        // Says whether the first parse should leave something to recall.
        bool Remembered;
    };
    const Case cases[] = {
        {"int x;", true},
        {"unsigned\n )", true},  // the look after "unsigned" leaves the column of the ')'
        {"static unsigned char *\n *p;", true},
        {"\n struct s *q)", true},
        {"word *w = 1;", true},
        {"int a[2];", true},  // up to the name; the count is read every time
        {"(int *p);", false},  // a bracket: read every time
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Text);
        ParserCursor start = CursorOver(c.Text);
        // Marks the tokens as part of a body that has been read before, which is the condition for
        // remembering them.
        start.ReadBefore = true;
        // The first parse reads the tokens and stores the prefix; the parse after the recall then
        // has to agree with it.
        ParsedPrefix read = ParseRemembered(start);
        ParserCursor probe = start;
        TypePrefix prefix;
        ASSERT_EQ(RecallTypePrefix(&probe, &prefix), c.Remembered);
        ExpectSameParse(ParseRemembered(start), read);
        ForgetRememberedTypes();
        // After the memory has been emptied, the same position gives nothing, even for a text that
        // was recalled a moment ago.
        EXPECT_FALSE(RecallTypePrefix(&probe, &prefix));
    }
    // The typedef name is asked again: a new definition of it is seen.
    ParserCursor start = CursorOver("word w;");
    start.ReadBefore = true;
    EXPECT_EQ(ParseRemembered(start).Type, &UnsignedShortType);
    // Changes the variable itself, not the typeData it was made from. The next parse gives char,
    // so what is remembered for a typedef name cannot be its resolved type.
    StoreValue(word->Data, static_cast<TypeDesc *>(&CharType));
    EXPECT_EQ(ParseRemembered(start).Type, &CharType);
    // Tokens that are not a function body's are not remembered.
    ParserCursor text = CursorOver("int y;");
    ParseRemembered(text);
    TypePrefix prefix;
    EXPECT_FALSE(RecallTypePrefix(&text, &prefix));
}
