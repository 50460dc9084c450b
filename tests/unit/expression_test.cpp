// The expression evaluator from the outside: each case tokenises an expression text, evaluates
// it with ExpressionParse over variables declared by a small prelude, and reads the result
// cell ("int 14", "double 0.5", ...). Every evaluation must leave the interpreter stack as it
// found it once the result is popped. Tables of cases per operator class; errors are checked
// by their report line.
#include "interpreter_fixture.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "core/host_stack.h"
#include "core/pool.h"
#include "core/report.h"
#include "driver/lifecycle.h"
#include "driver/platform.h"
#include "expression/expression.h"
#include "expression/values.h"
#include "lexer/token_stream.h"
#include "lexer/tokenise.h"
#include "parser/parser.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

const char *const Prelude =
    "int x; int y; int i; int n; char c; char c2; short s; unsigned int u; unsigned short us; double d;\n"
    "int least; int a[4]; int b3[3]; int c3[3]; int e4[4];\n"
    "int *p; int *q; int *np; char *cp; void *v; char buf[10];\n"
    "struct pt { int x; int y; } pt; struct pt *pp; struct pt *nullpt;\n"
    "struct other { int x; int y; } other;\n"
    "struct line { struct pt from; struct pt to; } ln;\n"
    "struct holder { int v[3]; };\n"
    "int calls;\n"
    "int f() { calls++; return 1; }\n"
    "int g() { calls = calls + 10; return 2; }\n"
    "void nothing() { calls++; }\n"
    "struct pt mk() { struct pt r; r.x = 3; r.y = 4; return r; }\n"
    "struct holder mkh() { struct holder h; h.v[0] = 7; h.v[1] = 8; h.v[2] = 9; return h; }\n"
    "#define TEN 10\n"
    "#define SQ(v) ((v) * (v))\n"
    "least = -2147483647 - 1; a[0] = 10; a[1] = 11; a[2] = 12; a[3] = 13; p = a; pp = &pt;\n";

// Expected is either the type name followed by the value, in the form Describe builds, or the last
// line of the error report. One string comparison therefore covers both success and failure.
struct Case {
    const char *Text;
    const char *Expected;
};

// One interpreter lives for the length of a test and the prelude runs anew before each test.
// Variables changed by one Evaluate or Run are seen by the next within that test, but not by
// another test.
class ExpressionTest : public InterpreterFixture {
protected:
    // The capture is started before the prelude runs so that an error in the prelude is caught and
    // shows up as a non-empty message. A failed ASSERT here makes the framework skip the test
    // body, so no case runs on a half-built interpreter.
    void SetUp() override {
        HostStackInit();
        ASSERT_TRUE(InterpreterStartup(DEFAULT_POOL_SIZE));
        StartCapture();
        ASSERT_EQ(Run(Prelude), "");
    }
    void TearDown() override {
        StopCapture();
        FreeTokenBuffers();
        TopFrame = nullptr;  // an error inside a call leaves its frame; shut-down releases the pool whole
        InterpreterShutdown();
    }

    // Runs statements; "" when they ran through, else the last line of the report.
    std::string Run(const char *text) {
        // The source name matches the one CursorOver uses, so reports read "e.c:" whether the
        // failing text went through Run or Evaluate.
        return MessageOf([&] { ParseSource("e.c", text, static_cast<int>(std::strlen(text)), true, true, false); });
    }

    // Evaluates one expression in run mode and describes its result; the report line instead
    // when it fails.
    std::string Evaluate(const char *text) {
        // Filled from inside the lambda. It stays empty when evaluation ends in an error, and the
        // report is then returned in its place.
        std::string described;
        std::string report = MessageOf([&] {
            // Taken before the text is turned into tokens, so the comparison at the end covers
            // that step as well as the evaluation.
            unsigned char *stackBefore = Pool.HeapStackTop;
            ParserCursor cursor = CursorOver(text, ModeExecute);
            ValueCell *value = nullptr;
            // A false return means that no expression starts here, which is not an error: there is
            // no cell to describe or pop.
            if (!ExpressionParse(&cursor, &value)) {
                described = "(none)";
                return;
            }
            // The result must be described before it is popped, since the cell or its data may lie
            // on the interpreter stack that ValuePop gives back.
            described = Describe(value);
            ValuePop(&cursor, value);
            // Reached on success only. An evaluation that reports an error leaves the lambda
            // earlier, so the stack it leaves behind is not compared, and the next Evaluate takes
            // a fresh starting point.
            EXPECT_EQ(Pool.HeapStackTop, stackBefore) << "stack not restored by " << text;
        });
        return report.empty() ? described : report;
    }

    // Cases run in table order on shared variables, so rows depend on those above: "c = 300" must
    // come before the "c" that expects 44. Insert or reorder rows with that in mind. EXPECT rather
    // than ASSERT lets the remaining rows run after a mismatch.
    void ExpectCases(std::initializer_list<Case> cases) {
        for (const Case &c : cases)
            EXPECT_EQ(Evaluate(c.Text), c.Expected) << c.Text;
    }

    // Hides the fixture's function of the same name, fixing the source name and adding the mode.
    // ModeExecute computes values, while ModeSkip reads past the expression without a result.
    ParserCursor CursorOver(const char *text, ExecMode mode) {
        ParserCursor cursor = InterpreterFixture::CursorOver(text, "e.c");
        cursor.CurrentMode = mode;
        return cursor;
    }

    // Evaluate yields text such as "int 11"; dropping the first four characters leaves "11" for
    // atoi. This relies on calls being a plain int.
    int Calls() { return std::atoi(Evaluate("calls").substr(4).c_str()); }

    // WriteTypeName writes to a stream, so an in-memory stream collects the name as a string.
    std::string TypeText(TypeDesc *type) {
        char *text = nullptr;
        size_t length = 0;
        FILE *stream = open_memstream(&text, &length);
        WriteTypeName(type, stream);
        // Closing the stream flushes it and brings text and length up to date; reading them before
        // this could give a stale buffer.
        std::fclose(stream);
        std::string result(text, length);
        // open_memstream allocates the buffer with malloc and leaves it to the caller, so it is
        // released once the string has its own copy.
        std::free(text);
        return result;
    }

    // Pointers show their type, plus " null" where that applies, but no address, since addresses
    // would make the expected strings unstable. Structs, arrays and other kinds show the type
    // alone.
    std::string Describe(ValueCell *value) {
        TypeDesc *type = value->Type;
        char number[64];
        // The unsigned kinds are picked out ahead of the general integer test so that large values
        // print without a sign: u holding all one bits reads 4294967295, not -1.
        if (type->Kind == KindUnsignedInt || type->Kind == KindUnsignedLong || type->Kind == KindUnsignedShort)
            std::snprintf(number, sizeof number, " %u", ReadUnsigned(value));
        else if (IsIntegerKind(type->Kind))
            std::snprintf(number, sizeof number, " %d", ReadInteger(value));
        else if (type->Kind == KindDouble)
            std::snprintf(number, sizeof number, " %g", ReadDouble(value));
        else if (type->Kind == KindPointer)
            std::snprintf(number, sizeof number, "%s", ReadInteger(value) == 0 ? " null" : "");
        else
            number[0] = '\0';
        return TypeText(type) + number;
    }

};

// Results are 32-bit ints that wrap: 65536 * 65536 is 2 to the 32nd, which leaves 0. Shift counts
// act modulo 32, so 33 shifts by 1 and -1 shifts by 31. An unsigned operand is computed as a
// signed int too: with all bits set, u >> 28 is -1 and u > 1 is false. least / -1 needs its own
// row because the true quotient does not fit in an int.
TEST_F(ExpressionTest, IntegerArithmeticAtTheEdges) {
    ExpectCases({
        {"2 + 3 * 4", "int 14"},
        {"(2 + 3) * 4", "int 20"},
        {"10 - 4 - 3", "int 3"},
        {"7 / 2", "int 3"},
        {"-7 / 2", "int -3"},
        {"-7 % 2", "int -1"},
        {"least / -1", "int -2147483648"},
        {"least % -1", "int 0"},
        {"2147483647 + 1", "int -2147483648"},
        {"least - 1", "int 2147483647"},
        {"65536 * 65536", "int 0"},
        {"1 << 33", "int 2"},
        {"1 << -1", "int -2147483648"},
        {"-8 >> 1", "int -4"},
        {"u = 4294967295", "int -1"},
        {"u >> 28", "int -1"},
        {"u > 1", "int 0"},
        {"u < 1", "int 1"},
        {"5 & 3", "int 1"},
        {"5 | 3", "int 7"},
        {"5 ^ 3", "int 6"},
        {"~0", "int -1"},
        {"!5", "int 0"},
        {"!0", "int 1"},
        {"- -3", "int 3"},
        {"-least", "int -2147483648"},
        {"+c", "int 0"},
        {"3 && 2", "int 1"},
        {"3 && 0", "int 0"},
        {"0 || 0", "int 0"},
        {"0 || 7", "int 1"},
        {"3 == 3", "int 1"},
        {"3 != 3", "int 0"},
        {"2 <= 2", "int 1"},
        {"2 >= 3", "int 0"},
        {"'a'", "char 97"},
        {"TEN * 2", "int 20"},
    });
}

// An assignment yields the int value before narrowing, and a later read shows what was stored: 300
// gives int 300, but c then holds 300 - 256 = 44. Plain char is unsigned here, so -1 reads back as
// 255. ++c at 255 yields 256 while c becomes 0. Operands are evaluated left to right: with x at 2,
// x++ + x is 2 + 3 = 5.
TEST_F(ExpressionTest, IntegerAssignmentNarrowsTheStoreNotTheResult) {
    ExpectCases({
        {"c = 300", "int 300"},
        {"c", "char 44"},
        {"c = -1", "int -1"},
        {"c", "char 255"},
        {"s = -1", "int -1"},
        {"s", "short -1"},
        {"us = 65535", "int 65535"},
        {"us", "unsigned short 65535"},
        {"x = y = 5", "int 5"},
        {"x + y", "int 10"},
        {"x = 10", "int 10"},
        {"x += 5", "int 15"},
        {"x -= 3", "int 12"},
        {"x *= 2", "int 24"},
        {"x /= 5", "int 4"},
        {"x %= 3", "int 1"},
        {"x <<= 4", "int 16"},
        {"x >>= 1", "int 8"},
        {"x |= 3", "int 11"},
        {"x &= 6", "int 2"},
        {"x ^= 7", "int 5"},
        {"c = 255", "int 255"},
        {"c++", "int 255"},
        {"c", "char 0"},
        {"c = 255", "int 255"},
        {"++c", "int 256"},
        {"c", "char 0"},
        {"c--", "int 0"},
        {"c", "char 255"},
        {"x = 2", "int 2"},
        {"x++ + x", "int 5"},
        {"-x++", "int -3"},
        {"x", "int 4"},
        {"--x", "int 3"},
    });
}

// A double assigned to an integer variable stays a double as the result, while the store drops the
// fraction toward zero: i = -2.9 leaves -2, then i += 0.5 yields -1.5 and stores -1. For a char
// the truncated value is narrowed next, 300.7 to 300 to 44. Comparisons with NaN are false except
// for !=. Remainder and the logical and bitwise operators tried here refuse doubles.
TEST_F(ExpressionTest, Doubles) {
    ExpectCases({
        {"1 / 2.0", "double 0.5"},
        {"2.5 * 2", "double 5"},
        {"1.5 < 2", "int 1"},
        {"1.5 == 1.5", "int 1"},
        {"d = 2.5", "double 2.5"},
        {"-d", "double -2.5"},
        {"+d", "double 2.5"},
        {"d++", "double 2.5"},
        {"d", "double 3.5"},
        {"d--", "double 3.5"},
        {"++d", "double 3.5"},
        {"--d", "double 2.5"},
        {"d += 1", "double 3.5"},
        {"d /= 2", "double 1.75"},
        {"i = 2.5", "double 2.5"},
        {"i", "int 2"},
        {"i = -2.9", "double -2.9"},
        {"i", "int -2"},
        {"c = 300.7", "double 300.7"},
        {"c", "char 44"},
        {"i += 0.5", "double -1.5"},
        {"i", "int -1"},
        {"1 / 0.0", "double inf"},
        {"0.0 / 0.0 == 0.0 / 0.0", "int 0"},
        {"0.0 / 0.0 != 0.0 / 0.0", "int 1"},
        {"0.0 / 0.0 < 1", "int 0"},
        // Out of range: the most negative int; through ReadUnsigned, 64-bit truncation.
        {"i = 1.0e30", "double 1e+30"},
        {"i == least", "int 1"},
        {"(i = 0.0 / 0.0) != 0", "int 1"},
        {"i == least", "int 1"},
        {"u = 3.0e9", "double 3e+09"},
        {"u", "unsigned int 3000000000"},
        {"u = -1.0", "double -1"},
        {"u", "unsigned int 4294967295"},
        {"c = -1.0", "double -1"},
        {"c", "char 255"},
        {"d % 2", "e.c:1: invalid operation"},
        {"d && 1", "e.c:1: invalid operation"},
        {"!d", "e.c:1: invalid operation"},
        {"~d", "e.c:1: invalid operation"},
        {"2.0 = 1", "e.c:1: can't assign to this"},
    });
}

// The rows walk p along a, so each depends on where the last left it: p++ reaches a[1], *p++ reads
// 11 and moves to a[2], *--p returns to a[1], *++p reads 12 at a[2], and p -= 2 is back at a[0]. A
// double index is truncated, so a[2.9] is a[2]. &a + 1 moves by 4 ints, 16 bytes. 0.5 is accepted
// as a null pointer because it truncates to 0.
TEST_F(ExpressionTest, PointersAndIndexing) {
    ExpectCases({
        {"*p", "int 10"},
        {"p[3]", "int 13"},
        {"*(p + 2)", "int 12"},
        {"p + 2 == &a[2]", "int 1"},
        {"*(p + 3 - 1)", "int 12"},
        {"q = p + 3", "int*"},
        {"q - p", "int 3"},
        {"p - q", "int -3"},
        {"p == q", "int 0"},
        {"p != q", "int 1"},
        {"p == 0", "int 0"},
        {"np == 0", "int 1"},
        {"np != 0", "int 0"},
        {"p++", "int*"},
        {"*p", "int 11"},
        {"*p++", "int 11"},
        {"*--p", "int 11"},
        {"*++p", "int 12"},
        {"p -= 2", "int*"},
        {"*p", "int 10"},
        {"p += 1", "int*"},
        {"p[-1]", "int 10"},
        {"p = a", "int*"},
        {"p[1] = 21", "int 21"},
        {"a[1]", "int 21"},
        {"a[1 + 1] = 22", "int 22"},
        {"(p + 1)[1]", "int 22"},
        {"(p + 1)[0] = 11", "int 11"},
        {"a[1]", "int 11"},
        {"a[2.9]", "int 22"},
        {"*a", "int 10"},
        {"*a = 9", "int 9"},
        {"a[0]", "int 9"},
        {"&a[1] - &a[0]", "int 1"},
        // A void pointer steps by one byte, a pointer to an array by the whole array.
        {"v = p", "void*"},
        {"(char *) (v + 1) - (char *) p", "int 1"},
        {"(char *) (&a + 1) - (char *) &a", "int 16"},
        {"cp = &buf", "char*"},
        {"cp == &buf[0]", "int 1"},
        {"cp = buf", "char*"},
        {"cp = 0", "char* null"},
        {"cp = 0.5", "char* null"},
        {"(int) (char *) 5", "int 5"},
        {"q = p = np", "int* null"},
        {"q", "int* null"},
        {"sizeof(char *)", "int 8"},
        {"sizeof(int)", "int 4"},
        {"sizeof (char)", "int 1"},
        {"sizeof a", "int 16"},
        {"sizeof c", "int 1"},
        {"sizeof(double)", "int 8"},
        {"sizeof(struct pt)", "int 8"},
        {"sizeof pt", "int 8"},
        {"sizeof x++", "int 4"},
    });
}

// Each row fails, so none changes p or np for the next, and the interpreter must stay usable after
// every report. Integers other than 0 cannot be compared with or assigned to a pointer without a
// cast, and in an addition the pointer stands on the left. Struct types differ by tag even when
// their members match, as pt and other show, and arrays of different lengths are different types.
TEST_F(ExpressionTest, PointerErrors) {
    ExpectCases({
        {"p == 1", "e.c:1: invalid operation"},
        {"p < q", "e.c:1: invalid operation"},
        {"!p", "e.c:1: invalid operation"},
        {"!np", "e.c:1: invalid use of a NULL pointer"},
        {"-(p + 1)", "e.c:1: can't assign to this"},
        {"p && q", "e.c:1: invalid operation"},
        {"1 + p", "e.c:1: invalid operation"},
        {"a + 1", "e.c:1: invalid operation"},
        {"p = 5", "e.c:1: invalid operation"},
        {"np + 1", "e.c:1: invalid use of a NULL pointer"},
        {"np += 1", "e.c:1: invalid use of a NULL pointer"},
        {"np++", "e.c:1: invalid use of a NULL pointer"},
        {"(p + 1)++", "e.c:1: can't assign to this"},
        {"*np", "e.c:1: NULL pointer dereference"},
        {"np[2]", "e.c:1: NULL pointer dereference"},
        {"nullpt->y", "e.c:1: NULL pointer dereference"},
        {"*x", "e.c:1: invalid operation"},
        {"*pt", "e.c:1: invalid operation"},
        {"&5", "e.c:1: can't get the address of this"},
        {"&mk()", "e.c:1: can't get the address of this"},
        {"x[1]", "e.c:1: this int is not an array"},
        {"a[p]", "e.c:1: array index must be an integer"},
        {"x = p", "e.c:1: can't assign int from int*"},
        {"p = cp", "e.c:1: can't assign int* from char*"},
        {"b3 = e4", "e.c:1: can't assign int[3] from int[4]"},
        {"pt = other", "e.c:1: can't assign struct pt from struct other"},
        {"mk() = pt", "e.c:1: can't assign not an lvalue"},
        {"5 = 3", "e.c:1: can't assign to this"},
        {"++5", "e.c:1: can't assign to this"},
        {"pt + 1", "e.c:1: invalid operation"},
    });
}

// The sources are changed after the copies, b3[1] to 7 and ln.from.y to 9, so a copy that shared
// storage would show the new values. c3 still reads 1, 2, 3, giving 100 + 20 + 3 = 123. pp points
// at pt, so writes through it do show up there.
TEST_F(ExpressionTest, AggregatesCopyWhole) {
    ASSERT_EQ(Run("b3[0] = 1; b3[1] = 2; b3[2] = 3; c3 = b3; b3[1] = 7;"), "");
    ASSERT_EQ(Run("ln.from.x = 1; ln.from.y = 2; ln.to = ln.from; ln.from.y = 9;"), "");
    ExpectCases({
        {"c3[0] * 100 + c3[1] * 10 + c3[2]", "int 123"},
        {"ln.to.y", "int 2"},
        {"ln.from.y", "int 9"},
        {"pt = ln.to", "struct pt"},
        {"pt.x + pt.y", "int 3"},
        {"pp->y = 5", "int 5"},
        {"pt.y", "int 5"},
        {"(*pp).x", "int 1"},
        {"pp->x++", "int 1"},
        {"pt.x", "int 2"},
        {"&pt.y == &pp->y", "int 1"},
    });
}

// A struct returned by a call has no variable behind it, yet a member or element must still be
// readable from it, even with a second call in the same expression: 4 * 10 + 3 = 43, and 9 + 7 =
// 16. Such a result can be copied from but not assigned to. Casts apply from right to left: 65535
// becomes short -1, then char 255.
TEST_F(ExpressionTest, TemporariesOnTheStackStayValidWhileRead) {
    ExpectCases({
        {"mk().y", "int 4"},
        {"mk().y * 10 + mk().x", "int 43"},
        {"mkh().v[2] + mkh().v[0]", "int 16"},
        {"*mkh().v", "int 7"},
        {"(struct pt) mk()", "struct pt"},
        {"((struct pt) mk()).y", "int 4"},
        {"(1 ? mk() : pt).x", "int 3"},
        {"pt = mk()", "struct pt"},
        {"pt.x * 10 + pt.y", "int 34"},
        {"(char) 300", "char 44"},
        {"(int) 2.7", "int 2"},
        {"(int) -2.9", "int -2"},
        {"(char) (short) 65535", "char 255"},
        {"(void) x", "e.c:1: can't assign void"},
        {"(struct pt) other", "e.c:1: can't assign struct pt from struct other"},
        {"mk().y = 1", "e.c:1: can't assign to this"},
    });
}

// Grouping to the left makes "1 ? 0 : 1 ? 2 : 3" mean (1 ? 0 : 1) ? 2 : 3. The first part is 0, so
// the answer is 3, where standard C gives 0. calls reaches 11, 1 from f and 10 from g, because
// both branches run whichever is chosen. The result cannot be assigned to, even when both branches
// are variables.
TEST_F(ExpressionTest, ConditionalEvaluatesBothBranchesAndGroupsLeft) {
    ExpectCases({
        {"1 ? 10 : 20", "char 10"},
        {"0 ? 10 : 20", "char 20"},
        {"1 ? 0 : 1 ? 2 : 3", "char 3"},
        {"calls = 0", "int 0"},
        {"1 ? f() : g()", "int 1"},
        {"calls", "int 11"},
        {"1 ? nothing() : 5", "char 5"},
        {"x = 1 ? 7 : 8", "int 7"},
        {"(1 ? x : y) = 3", "e.c:1: can't assign to this"},
        {"p ? 1 : 2", "e.c:1: first argument to '?' should be a number"},
    });
}

// Through the first "calls" row f must not have run at all, and neither the undefined name nor the
// division by zero in a skipped operand may be reported. After that, four rows call f once each.
// In "0 && f() || f()" only the f after || runs, since && binds tighter, and "1 || f() && f()"
// skips both, so the final count is 4.
TEST_F(ExpressionTest, ShortCircuitSkipsTheWholeRightOperand) {
    ExpectCases({
        {"calls = 0", "int 0"},
        {"0 && f()", "int 0"},
        {"1 || f()", "int 1"},
        {"0 && x + f()", "int 0"},
        {"0 && (f() + f()) * -f()", "int 0"},
        {"1 || undefined_name[3]", "int 1"},
        {"1 || 1 / 0", "int 1"},
        {"np != 0 && np->x", "int 0"},
        {"np == 0 || *np", "int 1"},
        {"x = 0 && f()", "int 0"},
        {"calls", "int 0"},
        {"1 && f()", "int 1"},
        {"0 || f()", "int 1"},
        {"(0 && f()) + f()", "int 1"},
        {"0 && f() || f()", "int 1"},
        {"1 || f() && f()", "int 1"},
        {"calls", "int 4"},
    });
}

// The messages are compared character by character, including the space before the colon. They
// name the type actually found, which tells a pointer used with '.' from a struct used with '->'.
// "pt.5" shows that the dot is taken as member access and not as the start of a number.
TEST_F(ExpressionTest, MemberAccessErrors) {
    ExpectCases({
        {"pt.z", "e.c:1: doesn't have a member called 'z'"},
        {"x.y", "e.c:1: can't use '.' on something that's not a struct or union  : it's a int"},
        {"pp.x", "e.c:1: can't use '.' on something that's not a struct or union  : it's a struct pt*"},
        {"x->y", "e.c:1: can't use '->' on something that's not a struct or union pointer : it's a int"},
        {"pt->x", "e.c:1: can't use '->' on something that's not a struct or union pointer : it's a struct pt"},
        {"p->x", "e.c:1: can't use '->' on something that's not a struct or union pointer : it's a int*"},
        {"pt.5", "e.c:1: need an structure or union member after '.'"},
        {"pp->", "e.c:1: need an structure or union member after '->'"},
    });
}

// Two operands with no operator between them are reported by what the second one is: a name, a
// value or a type.
TEST_F(ExpressionTest, ReadingErrors) {
    ExpectCases({
        {"/ 3", "e.c:1: operator not expected here"},
        {"x ~ 1", "e.c:1: operator not expected here"},
        {"(x + 1", "e.c:1: brackets not closed"},
        {"(int x", "e.c:1: brackets not closed"},
        {"x y", "e.c:1: identifier not expected here"},
        {"x 5", "e.c:1: value not expected here"},
        {"x int", "e.c:1: type not expected here"},
        {"x +", "e.c:1: invalid expression"},
        {"zz + 1", "e.c:1: 'zz' is undefined"},
        {"10 / (x - x)", "e.c:1: division by zero"},
        {"x %= 0", "e.c:1: division by zero"},
    });
    // 990 brackets must still work and 1000 must be refused with a report, so the nesting limit
    // has to lie between them. Changing that limit may mean changing both counts.
    std::string deep = std::string(990, '(') + "2 * 3 + 1" + std::string(990, ')');
    EXPECT_EQ(Evaluate(deep.c_str()), "int 7");
    std::string tooDeep = std::string(1000, '(') + "1" + std::string(1000, ')');
    EXPECT_EQ(Evaluate(tooDeep.c_str()), "e.c:1: brackets nested too deeply");
    // A macro is evaluated at its body, where its errors are reported.
    EXPECT_EQ(Evaluate("SQ + 1"), "e.c:15: macro arguments missing");
    // The arguments are ints, yet the value of a macro call with parameters comes back as a
    // double.
    EXPECT_EQ(Evaluate("SQ(3)"), "double 9");
}

// ReportOf is used because the whole report matters here: the source line, the caret and the
// message. x is 1, so x - 1 is 0 and the division fails on the third line. The caret must stand
// under the '/', eight columns in, rather than where reading had got to.
TEST_F(ExpressionTest, OperatorErrorsAreReportedAtTheOperator) {
    const char *text = "x = 1;\n  y = x +\n     10 / (x - 1);";
    ParserCursor cursor = CursorOver(text, ModeExecute);
    std::string report = ReportOf([&] {
        ValueCell *value;
        ExpressionParse(&cursor, &value);  // x = 1
        // Moves past the semicolon; the next ExpressionParse would otherwise find no expression
        // there.
        GetToken(&cursor, nullptr, true);  // ;
        ExpressionParse(&cursor, &value);
    });
    EXPECT_EQ(report, "     10 / (x - 1);\n        ^\ne.c:3: division by zero\n");
}

// A token that cannot continue the expression ends it without an error and must be left for the
// caller to read. The comma is among them, so "x = 1, y = 2" stops after the first assignment.
TEST_F(ExpressionTest, ExpressionEndsBeforeWhatCannotContinueIt) {
    for (const char *text : {"x = 1, y = 2", "x : 5", "x) + 1", "x] + 1", "x; y", "x { y"}) {
        ParserCursor cursor = CursorOver(text, ModeExecute);
        ValueCell *value;
        ASSERT_TRUE(ExpressionParse(&cursor, &value)) << text;
        ValuePop(&cursor, value);
        TokenCode next = GetToken(&cursor, nullptr, false);
        EXPECT_TRUE(next == TokenComma || next == TokenColon || next == TokenCloseParen || next == TokenCloseSquare ||
                    next == TokenSemicolon || next == TokenOpenBrace)
            << text;
    }
    ParserCursor cursor = CursorOver("; x", ModeExecute);
    ValueCell *value;
    // With nothing to read, the call returns false, reports no error and leaves the semicolon in
    // place.
    EXPECT_FALSE(ExpressionParse(&cursor, &value));
    EXPECT_EQ(GetToken(&cursor, nullptr, false), TokenSemicolon);
}

// The text is full of things that would fail if executed: an undefined name, a null pointer read
// and a division by zero. Skipping has to pass over them without a report, produce no cell, leave
// the stack top where it was and stop exactly at the semicolon. calls staying 0 shows that f did
// not run.
TEST_F(ExpressionTest, SkippingReadsWithoutEvaluatingOrLeavingAnything) {
    ASSERT_EQ(Evaluate("calls = 0"), "int 0");
    unsigned char *stackBefore = Pool.HeapStackTop;
    ParserCursor cursor = CursorOver("undefined_name + f(1, zz) * np->x + (int) *np / 0 ? a : b;", ModeSkip);
    ValueCell *value = nullptr;
    EXPECT_EQ(MessageOf([&] { EXPECT_TRUE(ExpressionParse(&cursor, &value)); }), "");
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(Pool.HeapStackTop, stackBefore);
    EXPECT_EQ(GetToken(&cursor, nullptr, false), TokenSemicolon);
    EXPECT_EQ(Calls(), 0);
}

// The expression stops at the colon, as a case label needs, and a double is truncated, 2.9 to 2.
// Unlike ExpressionParse, a missing expression is an error here, as is a result that is not a
// number. In skip mode the answer is 0 with f left uncalled; executed, f() + 1 would give 2.
TEST_F(ExpressionTest, IntegerExpressionsForCountsAndLabels) {
    ParserCursor cursor = CursorOver("3 * 4: 2.9; p; ;", ModeExecute);
    EXPECT_EQ(ParseIntegerExpression(&cursor), 12);
    GetToken(&cursor, nullptr, true);
    EXPECT_EQ(ParseIntegerExpression(&cursor), 2);
    GetToken(&cursor, nullptr, true);
    EXPECT_EQ(MessageOf([&] { ParseIntegerExpression(&cursor); }), "e.c:1: integer value expected instead of int*");
    ParserCursor empty = CursorOver(";", ModeExecute);
    EXPECT_EQ(MessageOf([&] { ParseIntegerExpression(&empty); }), "e.c:1: expression expected");
    ParserCursor skipped = CursorOver("f() + 1", ModeSkip);
    EXPECT_EQ(ParseIntegerExpression(&skipped), 0);
}

}  // namespace
