// generate_programs DIRECTORY COUNT SEED [integer]
// Writes COUNT random programs of the C that tarvo accepts into DIRECTORY, program n from seed
// SEED + n, so that a run is repeatable: int, char, short, unsigned, double, pointer, array and
// struct arithmetic with every operator in mixed precedences and bracketings, assignments and
// compound assignments inside expressions, ?:, && and || with side effects, calls in every
// operand position (recursive ones too), loops, if chains, switches, statements at file level
// and printf of the results.
// Every fifth program, named error_N.c, has one faulty statement (an undefined name, a type
// error, an access out of bounds, a division by zero, a syntax error...) somewhere in an
// expression, so that reports and carets are compared too; the others, valid_N.c, run to their
// end. "integer" leaves doubles out, for tarvo-int. Run by compare_builds.sh.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// splitmix64: the same sequence on every host, unlike the standard distributions.
struct Random {
    // The state moves on by a fixed step and the mixing in Next is not fed back into it, so
    // neighbouring seeds, as consecutive programs get, still give unrelated draws.
    uint64_t State;
    uint64_t Next() {
        uint64_t z = (State += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A result in 0 to n - 1, at the cost of one draw; n must be above 0. Adding or removing a
    // draw anywhere shifts every later choice of that program, so the same seed then gives another
    // text.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    // The list must not be empty. The reference points into the list, so where the list is a
    // temporary, the caller has to copy the string within the same full expression, as returning
    // it by value does.
    template <class T>
    const T &Pick(const std::vector<T> &from) { return from[Below(static_cast<int>(from.size()))]; }
};

// What an expression may name where it is written: main's variables or a function's.
struct Scope {
    // IntLeaf and IntPlace pick from this without a test, so each scope needs at least one name
    // here. The names differ in width and sign, char, short and unsigned among them in main.
    std::vector<std::string> IntPlaces;     // assignable int-kind places without an index
    // Filled with parameter names alone; the counters of open loops are named from LoopDepth
    // instead.
    std::vector<std::string> IntReadOnly;   // loop counters and parameters that must not change
    // Left empty in integer-only programs, where the Doubles() tests keep DoublePlace from being
    // reached. In the others it must be filled before an expression is built.
    std::vector<std::string> DoublePlaces;
    bool HasArrays = false;                 // main's arrays, pointers and records are visible
    // A count used as an exclusive bound: with 2, f0 and f1 may be called. Helper f gets the value
    // f, so it can call neither itself nor a later one and the helpers cannot recurse.
    int Callable = 0;                       // the helper functions defined before this one
    bool CallsRec = false;                  // rec may be called (main only: it stays cheap)
};

// Division and remainder are left out because operands drawn for these may be zero; Int writes
// those two itself, with a divisor that cannot be.
const std::vector<std::string> IntegerOperators = {"+", "-", "*", "&", "|", "^", "<<", ">>", "==", "!=",
                                                   "<", ">", "<=", ">=", "&&", "||"};
// Without "/=" and "%=" for the same reason: nothing keeps the right side from being zero.
const std::vector<std::string> CompoundOperators = {"=", "+=", "-=", "*=", "&=", "|=", "^=", "<<=", ">>="};
const std::vector<std::string> Comparisons = {"==", "!=", "<", ">", "<=", ">="};

class ProgramWriter {
public:
    ProgramWriter(uint64_t seed, bool integerOnly) : Rng{seed}, IntegerOnly(integerOnly) {}

    // The order matters: the declarations come first because later text names them, and
    // WriteFunctions must run before WriteMain, which takes the number of helpers from the scope
    // left behind in Current.
    std::string Write(bool withError) {
        // SQ writes its argument twice, so an assignment, a step or a call inside it takes effect
        // twice in the running program.
        Text = "#include <stdio.h>\n#include <stdlib.h>\n#define K 5\n#define SQ(v) ((v) * (v))\n";
        Text += IntegerOnly ? "struct S { int x; char c; int arr[4]; struct S *next; };\n"
                            : "struct S { int x; char c; double d; int arr[4]; struct S *next; };\n";
        // The enum constants are spelled so that Statement can form a case label as "C" and the
        // label's number.
        Text += "struct P { int a; char b; int c; };\nenum Label { C0, C1, C2 };\n";
        Text += "int g1;\nint g2 = 3;\nchar gc = 200;\nint ga[8];\nchar gca[8];\nint gm[2][4];\nstruct S gs;\n";
        if (!IntegerOnly)
            Text += "double gd = 1.5;\ndouble gda[4];\n";
        WriteFunctions();
        WriteMain(withError);
        return Text;
    }

private:
    Random Rng;
    bool IntegerOnly;
    std::string Text;
    Scope Current;
    int Indent = 1;
    // The number of for loops open around the text being written. Counters i0 up to i(LoopDepth -
    // 1) are live, so with 1 only i0 may be named.
    int LoopDepth = 0;
    // All while loops count with j, so a second one inside the first would reset its counter; this
    // flag prevents that.
    bool InWhile = false;
    // Empty when nothing is pending. Whoever places the term clears it, so that it stands in the
    // program once.
    std::string Poison;  // an error term still to be placed in an expression
    // Counts calls as they are written, nested ones included; at 0, Call and Double fall back to a
    // term without a call.
    int CallsLeft = 0;   // calls an expression may still make: runs stay short

    bool Doubles() const { return !IntegerOnly; }

    // Statements take expressions of every size: the simple shapes are the fast paths' own.
    int Depth() { return Rng.Below(4); }

    // Only the start is indented; text with a line end inside has to bring its own spaces for what
    // follows.
    void Line(const std::string &line) { Text += std::string(4 * Indent, ' ') + line + "\n"; }

    // ---- expressions -------------------------------------------------------------------

    std::string IntLiteral() {
        // No literal carries a sign, so a '-' can be put straight in front. The large decimals run
        // from 2147483000 to 2147483646, one below the greatest 32-bit int, so that small sums
        // reach the edge. The octal ones run from 010 to 077.
        switch (Rng.Below(7)) {
        case 0: return std::to_string(Rng.Below(10));
        case 1: return std::to_string(Rng.Below(100000));
        case 2: return std::to_string(2147483000 + Rng.Below(647));
        case 3: { char hex[16]; std::snprintf(hex, sizeof hex, "0x%X", Rng.Below(65536)); return hex; }
        case 4: return "0" + std::to_string(1 + Rng.Below(7)) + std::to_string(Rng.Below(8));
        case 5: return Rng.Pick(std::vector<std::string>{"'a'", "'Z'", "'\\n'", "'0'", "'\\0'", "'~'"});
        default: return Rng.Chance(50) ? "K" : "0b101";
        }
    }

    std::string DoubleLiteral() {
        return Rng.Pick(std::vector<std::string>{"0.5", "2.25", "3.0", "1.0e3", "1.5e-2", "100.125", "0.0",
                                                 "7.75"});
    }

    // An index expression kept inside [0, mask].
    std::string Masked(int depth, int mask) {
        // A for loop runs to at most 8, so its counter stays within 0 to 7 and needs no masking
        // where the mask is 7 or more; smaller arrays cannot use it.
        if (LoopDepth > 0 && mask >= 7 && Rng.Chance(30))
            return "i" + std::to_string(Rng.Below(LoopDepth));
        if (Rng.Chance(20))
            return std::to_string(Rng.Below(mask + 1));
        // The mask must be a power of two less one. It also tames negative values: -5 & 3 is 3.
        // The result has no brackets around it, so a caller that adds it to something must bracket
        // it, as "*(p + (...))" does.
        return "(" + Int(depth - 1) + ") & " + std::to_string(mask);
    }

    // Assignable int-kind places: variables, elements, members, stores through pointers.
    std::string IntPlace(int depth) {
        // Outside main only the first four choices are open, which name the scope's variables and
        // the global arrays; the rest need main's locals.
        int choice = Rng.Below(Current.HasArrays ? 14 : 4);
        switch (choice) {
        case 0: case 1: case 2: return Rng.Pick(Current.IntPlaces);
        case 3: return Rng.Pick(std::vector<std::string>{"ga", "gca"}) + "[" + Masked(depth, 7) + "]";
        case 4: return "a[" + Masked(depth, 7) + "]";
        case 5: return "ca[" + Masked(depth, 7) + "]";
        // p points at one of a[0] to a[3], so an offset of up to 3 reaches a[6] at most, inside
        // the 8 elements. The same holds for q and ca below.
        case 6: return Rng.Chance(50) ? "*p" : "p[" + Masked(depth, 3) + "]";
        case 7: return "*(p + (" + Masked(depth, 3) + "))";
        case 8: return Rng.Chance(50) ? "*q" : "q[" + Masked(depth, 3) + "]";
        case 9: return Rng.Pick(std::vector<std::string>{"s.x", "s.c", "ps->x", "ps->c", "gs.x", "hp->c"});
        case 10: return Rng.Pick(std::vector<std::string>{"ps->arr", "hp->arr", "s.arr"}) + "[" + Masked(depth, 3) + "]";
        case 11: return "gm[" + Masked(depth, 1) + "][" + Masked(depth, 3) + "]";
        // Following next without a test is possible because main links s and *hp before its random
        // statements, and the struct assignments in Statement copy only linked records.
        case 12: return Rng.Pick(std::vector<std::string>{"ps->next->x", "hp->next->c", "(*ps).x", "(*hp).arr[1]", "pa.a",
                                                          "pb.b", "pr[" + Masked(depth, 3) + "].c"});
        default: return "hp->x";
        }
    }

    std::string DoublePlace(int depth) {
        if (!Current.HasArrays || Rng.Chance(50))
            return Rng.Pick(Current.DoublePlaces);
        switch (Rng.Below(3)) {
        case 0: return Rng.Pick(std::vector<std::string>{"da", "gda"}) + "[" + Masked(depth, 3) + "]";
        case 1: return Rng.Pick(std::vector<std::string>{"s.d", "ps->d", "hp->d", "ps->next->d"});
        default: return "*dp";
        }
    }

    std::string IntLeaf(int depth) {
        // The chance is drawn at each leaf, so the faulty term lands at varying depths. It may
        // also be passed over at all of them, which IntWithPoison makes up for.
        if (!Poison.empty() && Rng.Chance(25)) {
            std::string bad = Poison;
            Poison.clear();
            return bad;
        }
        switch (Rng.Below(6)) {
        case 0: case 1: return IntLiteral();
        // A loop counter if a loop is open, else a parameter if there is one, else any place: in
        // main outside loops this choice falls through.
        case 2:
            if (LoopDepth > 0)
                return "i" + std::to_string(Rng.Below(LoopDepth));
            if (!Current.IntReadOnly.empty())
                return Rng.Pick(Current.IntReadOnly);
            [[fallthrough]];
        default: return IntPlace(depth);
        }
    }

    std::string Call(int depth) {
        if (CallsLeft == 0)
            return IntLeaf(depth);
        // Taken off before the arguments are built, so that calls inside them draw on the same
        // budget.
        CallsLeft--;
        int choice = Rng.Below(Current.HasArrays ? 5 : 3);
        // The mask keeps rec's argument at 7 or less. Its bodies branch at most into n - 1 and n -
        // 2, so rec(7) comes to no more than 41 calls.
        if (Current.CallsRec && (choice == 0 || Current.Callable == 0))
            return "rec(" + Masked(depth, 7) + ")";
        if (choice == 0 || Current.Callable == 0)
            return "fc(" + Int(depth - 1) + ")";
        if (choice == 1)
            return "f" + std::to_string(Rng.Below(Current.Callable)) + "(" + Int(depth - 1) + ", " + Int(depth - 1) + ")";
        if (choice == 2)
            return "fc(" + Int(depth - 1) + ")";
        // With p at a[3] at the furthest, 4 elements end at a[6], still inside the array.
        if (choice == 3)
            return Rng.Chance(50) ? "sumarr(a, 8)" : "sumarr(p, " + std::to_string(1 + Rng.Below(4)) + ")";
        return "first(&s, " + Masked(depth, 3) + ")";
    }

    // An expression of an int kind.
    std::string Int(int depth) {
        // Less than 0 is normal here: a leaf can be an array element, whose index is again built
        // by Int with the depth one lower.
        if (depth <= 0)
            return IntLeaf(depth);
        switch (Rng.Below(25)) {
        case 0: case 1: case 2: return IntLeaf(depth);
        case 3: case 4: case 5: case 6:  // bare: the operators' precedence decides
            // The text is joined, not the tree: "x + y" joined by "*" to "z" reads as x + (y * z),
            // so the interpreter's grouping is tested and not the generator's.
            return Int(depth - 1) + " " + Rng.Pick(IntegerOperators) + " " + Int(depth - 1);
        case 7: case 8:
            return "(" + Int(depth - 1) + " " + Rng.Pick(IntegerOperators) + " " + Int(depth - 1) + ")";
        case 9:
            // The divisor is 1 to 9 or a bracketed value with its lowest bit set, so it is not
            // zero: an operand of 6 gives 7, and 0 gives 1.
            return Int(depth - 1) + " " + (Rng.Chance(50) ? "/" : "%") + " " +
                   (Rng.Chance(50) ? std::to_string(1 + Rng.Below(9)) : "((" + Int(depth - 1) + ") | 1)");
        case 10: {
            std::string operand = Int(depth - 1);
            // Without the brackets, "-" before "-(x)" would join into "--", a decrement of
            // something that cannot be assigned.
            if (operand[0] == '-' || operand[0] == '+')
                operand = "(" + operand + ")";
            return Rng.Pick(std::vector<std::string>{"-", "!", "~", "+"}) + operand;
        }
        case 11: return "(" + Int(depth - 1) + " ? " + Int(depth - 1) + " : " + Int(depth - 1) + ")";
        case 12: {
            std::string op = Rng.Pick(CompoundOperators);
            // The brackets keep the assignment whole: as a bare operand, what stands before it
            // would become part of its left side and what follows part of its right side.
            return "(" + IntPlace(depth) + " " + op + " " + Int(depth - 1) + ")";
        }
        case 13: {
            std::string place = IntPlace(depth - 1);
            if (place[0] == '*')  // *p++ would step the pointer
                place = "(" + place + ")";
            return Rng.Chance(50) ? place + Rng.Pick(std::vector<std::string>{"++", "--"})
                                  : Rng.Pick(std::vector<std::string>{"++", "--"}) + place;
        }
        case 14: case 15: return Call(depth);
        case 16: return "(" + Int(depth - 1) + " && ++" + IntPlace(depth - 1) + ")";
        case 17: return "(" + Int(depth - 1) + " || (" + IntPlace(depth - 1) + " = " + Int(depth - 1) + "))";
        case 18:
            if (Doubles())
                return "(" + Double(depth - 1) + " " + Rng.Pick(Comparisons) + " " + Double(depth - 1) + ")";
            return "SQ(" + Int(depth - 1) + ")";
        case 19:
            if (Doubles())
                return "(int) (" + Double(depth - 1) + ")";
            return "(char) (" + Int(depth - 1) + ")";
        case 20:
            if (Current.HasArrays)
                return Rng.Pick(std::vector<std::string>{"sizeof x", "sizeof(a)", "sizeof s", "sizeof(ca[1])"});
            return Rng.Pick(std::vector<std::string>{"sizeof(int)", "sizeof(struct S)", "sizeof(char *)", "sizeof(short)"});
        // The operators and both bounds are drawn freely, so true ranges appear beside tests that
        // are always or never met. The name is drawn once, since both comparisons must read the
        // same place.
        case 22: {  // a range check, "v >= low && v < high", also of a pointer's target
            std::string name = Current.HasArrays && Rng.Chance(40) ? Rng.Pick(std::vector<std::string>{"*p", "*q"})
                                                                   : Rng.Pick(Current.IntPlaces);
            return name + " " + Rng.Pick(Comparisons) + " " + IntLeaf(0) + " " + (Rng.Chance(70) ? "&&" : "||") +
                   " " + name + " " + Rng.Pick(Comparisons) + " " + IntLeaf(0);
        }
        // Placed after 22 because it falls through to the default where main's pointers are not
        // visible; putting another case between them would change that.
        case 21:
            if (Current.HasArrays)
                return Rng.Pick(std::vector<std::string>{"(p == &a[" + Masked(depth, 7) + "])", "(p != NULL)",
                                                         "(q - &ca[0])", "(ps->next == hp)", "(p - &a[0])"});
            [[fallthrough]];
        default:
            return Int(depth - 1) + " " + Rng.Pick(IntegerOperators) + " (" + Int(depth - 1) + ")";
        }
    }

    // An expression of type double (full configuration only).
    std::string Double(int depth) {
        if (depth <= 0)
            return Rng.Chance(50) ? DoubleLiteral() : DoublePlace(depth);
        switch (Rng.Below(12)) {
        case 0: return DoubleLiteral();
        case 1: case 2: return DoublePlace(depth);
        case 3:  // the divisor in brackets: what stands before "/" may end in an int
            return Double(depth - 1) + " / " +
                   (Rng.Chance(50) ? "(" + Double(depth - 1) + ")" : "((" + Int(depth - 1) + ") | 1)");
        case 4:
            return Double(depth - 1) + " " + Rng.Pick(std::vector<std::string>{"+", "-", "*"}) + " " +
                   (Rng.Chance(50) ? Double(depth - 1) : "(" + Int(depth - 1) + ")");
        case 5: return "((" + Int(depth - 1) + ") " + Rng.Pick(std::vector<std::string>{"+", "-", "*"}) + " " +
                       Double(depth - 1) + ")";
        case 6: return "-(" + Double(depth - 1) + ")";
        case 7: return "(" + Int(depth - 1) + " ? " + Double(depth - 1) + " : " + Double(depth - 1) + ")";
        case 8: return "(" + DoublePlace(depth) + " " + Rng.Pick(std::vector<std::string>{"=", "+=", "-=", "*="}) +
                       " " + Double(depth - 1) + ")";
        case 9:
            // The body of df is itself built with a budget of 0, so it contains no call, least of
            // all one to itself.
            if (CallsLeft > 0) {
                CallsLeft--;
                return "df(" + Double(depth - 1) + ", " + Int(depth - 1) + ")";
            }
            return DoublePlace(depth);
        case 10: return "SQ(" + Int(depth - 1) + ")";
        default: return "(double) (" + Int(depth - 1) + ")";
        }
    }

    // An int expression holding the poison term where one is pending.
    std::string IntWithPoison(int depth) {
        std::string expression = Int(depth);
        // A leaf may already have taken the term. If not, it is joined on here, so Poison is empty
        // on every return and no later statement picks it up.
        if (Poison.empty())
            return expression;
        std::string bad = Poison;
        Poison.clear();
        return Rng.Chance(50) ? expression + " + " + bad : bad + " * (" + expression + ")";
    }

    // ---- statements --------------------------------------------------------------------

    void Statement(int depth) {
        // In main each statement, nested ones too, starts with a fresh budget. Helpers and
        // file-level code keep the one their writer set.
        if (Current.HasArrays)
            CallsLeft = 3;
        // At depth 0 the choices stop at 11, before if, loops and switch, so blocks cannot nest
        // further. Helpers and file-level code pass 0, which also keeps them away from the default
        // case, whose x exists only in main.
        int choice = Rng.Below(depth > 0 ? 20 : 12);
        switch (choice) {
        case 0: case 1: case 2:
            Line(IntPlace(2) + " " + Rng.Pick(CompoundOperators) + " " + Int(Depth()) + ";");
            return;
        case 3:
        {
            std::string place = IntPlace(Depth());
            std::string step = Rng.Chance(50) ? "++" : "--";
            // A place that begins with '*' gets the step in front, because "*p++" would move the
            // pointer and later offsets could leave the array.
            Line(Rng.Chance(50) || place[0] == '*' ? step + place + ";" : place + step + ";");
        }
            return;
        case 4:
            if (Doubles()) {
                if (Rng.Chance(25)) {
                    Line((Rng.Chance(50) ? DoublePlace(1) : IntPlace(1)) + " = " + Double(Depth()) + " " +
                         Rng.Pick(Comparisons) + " " + Double(Depth()) + ";");
                    return;
                }
                Line(DoublePlace(2) + " " + Rng.Pick(std::vector<std::string>{"=", "+=", "-=", "*=", "/="}) + " " +
                     Double(Depth()) + ";");
                return;
            }
            [[fallthrough]];
        case 5: case 6:
            Line("printf(\"%d\\n\", " + Int(Depth()) + ");");
            return;
        case 7:
            if (Doubles()) {
                Line("printf(\"%.6g %d\\n\", " + Double(Depth()) + ", " + Int(Depth()) + ");");
                return;
            }
            Line("printf(\"%d %d\\n\", " + Int(Depth()) + ", " + Int(Depth()) + ");");
            return;
        case 8:
            if (Current.HasArrays) {
                // Both pointers restart within the first 4 elements; the bounds of p[...], q[...]
                // and sumarr(p, ...) rest on this.
                Line(Rng.Chance(50) ? "p = &a[" + Masked(2, 3) + "];" : "q = &ca[0] + (" + Masked(2, 3) + ");");
                return;
            }
            [[fallthrough]];
        case 9:
            if (Current.HasArrays && Rng.Chance(40)) {
                // None of these can leave a null or stray next: gs is a copy of s from main's
                // opening lines on, and hp and ps are not reassigned after them.
                Line(Rng.Pick(std::vector<std::string>{"s = *hp;", "*hp = s;", "gs = s;", "s = gs;", "ps->next = hp;",
                                                       "hp->next = ps;", "pa = pb;", "pb = pa;"}));
                return;
            }
            if (Current.HasArrays && Rng.Chance(40)) {
                std::string element = "pr[" + Masked(Depth(), 3) + "]";
                Line(Rng.Chance(50) ? element + " = " + Rng.Pick(std::vector<std::string>{"pa", "pb", "pr[1]"}) + ";"
                                    : Rng.Pick(std::vector<std::string>{"pa", "pb"}) + " = " + element + ";");
                return;
            }
            [[fallthrough]];
        case 10: case 11:
            Line(Rng.Pick(Current.IntPlaces) + " = " + Int(Depth()) + ";");
            return;
        case 12: case 13: {
            std::string condition = Int(Depth());
            // Int puts brackets around its comparisons of doubles, so this is where a condition
            // made of a bare one comes from.
            if (Doubles() && Rng.Chance(20))  // a comparison of doubles, bare
                condition = Double(Depth()) + " " + Rng.Pick(Comparisons) + " " + Double(Depth());
            Line("if (" + condition + ") {");
            Block(depth - 1);
            if (Rng.Chance(40)) {
                Line("} else if (" + Int(Depth()) + ") {");
                Block(depth - 1);
            }
            if (Rng.Chance(50)) {
                Line("} else {");
                Block(depth - 1);
            }
            Line("}");
            return;
        }
        case 14: case 15:
            // main declares i0 and i1 only, so a third level would name an undeclared counter;
            // raising the limit means declaring more.
            if (LoopDepth < 2) {
                std::string counter = "i" + std::to_string(LoopDepth);
                Line("for (" + counter + " = 0; " + counter + " < " + std::to_string(1 + Rng.Below(8)) + "; " +
                     counter + "++) {");
                // Raised after the header and lowered after the body, so that the body alone may
                // read the counter. It is not among the assignable places, so the body cannot
                // change how often the loop runs.
                LoopDepth++;
                Block(depth - 1);
                LoopDepth--;
                Line("}");
                return;
            }
            [[fallthrough]];
        case 16:
            if (!InWhile && Current.HasArrays) {
                // j is absent from the assignable places, and no continue is written, so the j++
                // at the end of the body is reached on each pass and the loop ends.
                Line("j = 0;");
                Line("while (j < " + std::to_string(1 + Rng.Below(6)) + ") {");
                InWhile = true;
                Block(depth - 1);
                InWhile = false;
                Indent++;
                Line("j++;");
                Indent--;
                Line("}");
                return;
            }
            [[fallthrough]];
        case 17: {
            // The value is 0 to 3 against labels 0, 1 and default, so 2 and 3 both go to default.
            Line("switch (" + Masked(2, 3) + ") {");
            for (int label = 0; label < 3; label++) {
                // Label 1 can be written 1, '\0' + 1 or C1. The first and last can be read as
                // simple labels by the switch reader; the sum has no ':' behind its first token
                // and needs the expression reader.
                std::string value = Rng.Pick(std::vector<std::string>{"", "'\\0' + ", "C"}) + std::to_string(label);
                Line(label == 2 ? "default:" : "case " + value + ":");
                Block(depth - 1);
                // In the remaining 30 percent, execution falls into the next label's statements.
                if (Rng.Chance(70)) {
                    Indent++;
                    Line("break;");
                    Indent--;
                }
            }
            Line("}");
            return;
        }
        default:
            Line("x = " + Call(3) + " " + Rng.Pick(IntegerOperators) + " " + IntPlace(2) + ";");
            return;
        }
    }

    void Block(int depth) {
        Indent++;
        int count = 1 + Rng.Below(3);
        for (int i = 0; i < count; i++)
            Statement(depth);
        Indent--;
    }

    // ---- definitions -------------------------------------------------------------------

    void WriteFunctions() {
        Current = Scope{{"g1", "g2", "gc"}, {"n"}, {}, false, 0, false};
        CallsLeft = 0;  // neither rec nor df calls anything
        // Each new Scope starts without double places, so they are set again after every
        // assignment to Current that expressions are built from.
        if (Doubles())
            Current.DoublePlaces = {"gd"};
        // Recursion to a small depth: the counter only shrinks, the if ends it.
        Text += "int rec(int n) {\n    if (n <= 1)\n        return " + Int(Depth()) + ";\n";
        // All four shrink n and none assigns it, so the test for n <= 1 is reached from any
        // argument.
        std::vector<std::string> bodies = {"rec(n - 1) + rec(n - 2)", "n % 7 + rec(n - 1) + rec(n - 2)",
                                           "(rec(n - 1) + 2 * rec(n - 2)) % 1009", "rec(n - 2) * 3 - " + Int(1)};
        Text += "    return " + Rng.Pick(bodies) + ";\n}\n";
        Text += "char fc(char v) {\n    return v + " + IntLiteral() + ";\n}\n";
        Text += "int sumarr(int *r, int n) {\n    int total;\n    int k;\n    total = 0;\n"
                "    for (k = 0; k < n; k++)\n        total += r[k];\n    return total;\n}\n";
        Text += "int first(struct S *r, int k) {\n    return r->arr[k] + r->x;\n}\n";
        if (Doubles()) {
            Current.DoublePlaces = {"v", "gd"};
            Current.IntReadOnly = {"n"};
            Text += "double df(double v, int n) {\n    return " + Double(Depth()) + ";\n}\n";
        }
        // At least one helper, so that f0 exists and the faulty term f0(1) is a call with too few
        // arguments and not an unknown name.
        int helpers = 1 + Rng.Below(3);
        for (int f = 0; f < helpers; f++) {
            Current = Scope{{"t", "g1", "g2", "gc"}, {"a", "b"}, {}, false, f, false};
            CallsLeft = 2;
            if (Doubles())
                Current.DoublePlaces = {"gd"};
            Text += "int f" + std::to_string(f) + "(int a, int b) {\n    int t;\n";
            Indent = 1;
            Line("t = a - b;");
            for (int i = Rng.Below(3); i > 0; i--)
                Statement(0);
            if (Rng.Chance(50))
                Line("if (" + Int(Depth()) + ")\n        return " + Int(Depth()) + ";");
            Line("return " + Int(Depth()) + ";");
            Text += "}\n";
        }
        // Statements at file level run as they are read, before main.
        Current = Scope{{"g1", "g2", "gc"}, {}, {}, false, helpers, false};
        if (Doubles())
            Current.DoublePlaces = {"gd"};
        Indent = 0;
        for (int i = Rng.Below(3); i > 0; i--) {
            CallsLeft = 2;
            Statement(0);
        }
    }

    // The error term of a faulty program, and a statement for the kinds that are statements.
    void PickPoison() {
        // The terms name main's variables, so they fit nowhere else. Some fail by type or syntax,
        // others by value: a[8 + (x & 3)] is index 8 to 11 of 8 elements, and *(p + 20) lies
        // beyond a wherever p stands.
        std::vector<std::string> terms = {"nosuch", "p * 2", "a[8 + (x & 3)]", "x / (y - y)", "f0(1)", "y(3)",
                                          "s.nosuch", "*(p + 20)", "(y + * 2)", "s + 1", "ps.x", "a[-1]",
                                          "'a' % 0", "rec()", "(x + 1) = 3", "first(p, 1)", "x[1]", "*x"};
        if (Doubles())
            terms.insert(terms.end(), {"d % 2.0", "d << 1", "(int) da[5]", "~d"});
        Poison = Rng.Pick(terms);
    }

    void WriteMain(bool withError) {
        // The old Current is still read for Callable while the new scope is built. i0, i1, j, p
        // and q are left out of the assignable names because loop ends and array bounds depend on
        // them.
        Current = Scope{{"x", "y", "z", "c", "c2", "h", "u"}, {}, {}, true, Current.Callable, true};
        Text += "int main() {\n";
        Indent = 1;
        Line("int x; int y; int z; char c; char c2; short h; unsigned u; int i0; int i1; int j;");
        Line("int a[8]; char ca[8]; int *p; char *q; struct S s; struct S *ps; struct S *hp;");
        Line("struct P pa; struct P pb; struct P pr[4];");
        if (Doubles()) {
            Current.DoublePlaces = {"d", "e"};
            Line("double d; double e; double da[4]; double *dp;");
        }
        Line("x = " + IntLiteral() + "; y = " + IntLiteral() + "; z = -" + IntLiteral() + "; c = " + IntLiteral() +
             "; c2 = 'b'; h = 300; u = 7;");
        Line("for (i0 = 0; i0 < 8; i0++) {");
        // From i0 = 4 on, i0 * 33 is 132 or more, past the range of a signed 8-bit char, so gca
        // holds values that depend on how char is narrowed.
        Line("    a[i0] = i0 * " + IntLiteral() + " - 3; ca[i0] = i0 + 'a'; ga[i0] = 8 - i0; gca[i0] = i0 * 33;");
        Line("}");
        Line("p = &a[" + std::to_string(Rng.Below(4)) + "]; q = ca; ps = &s; hp = malloc(sizeof(struct S));");
        Line("s.x = 11; s.c = 'q'; s.arr[0] = 1; s.arr[1] = 2; s.arr[2] = 3; s.arr[3] = 4; s.next = hp;");
        if (Doubles())
            Line("d = " + DoubleLiteral() + "; e = -1.25; da[0] = 0.5; da[1] = 1.5; da[2] = 2.5; da[3] = 3.5; "
                 "dp = &da[1]; s.d = 0.25;");
        // The copy must come before the stores to hp->x and hp->next, which it would overwrite.
        // Afterwards s and *hp point at each other.
        Line("*hp = s; gs = s; hp->x = 22; hp->next = ps; gm[1][2] = 5;");
        Line("pa.a = 1; pa.b = 2; pa.c = 3; pb.a = -4; pb.b = 250; pb.c = 6;");
        Line("for (i0 = 0; i0 < 4; i0++) {");
        Line("    pr[i0] = pa; pr[i0].c = i0;");
        Line("}");
        int statements = 8 + Rng.Below(12);
        // -1 matches no index, so a valid program gets no faulty statement.
        int errorAt = withError ? Rng.Below(statements) : -1;
        for (int i = 0; i < statements; i++) {
            if (i == errorAt) {
                PickPoison();
                // An extra statement ahead of the regular one, directly in main's body, so no
                // generated if or loop decides whether it is reached.
                Line("x = " + IntWithPoison(3) + ";");
            }
            Statement(3);
        }
        // The closing prints show the final state, so a wrong store that no random printf showed
        // can still change the output.
        Line("printf(\"%d %d %d %d %d %d %d %d\\n\", x, y, z, c, c2, h, u, g1 + g2 + gc);");
        Line("printf(\"%d %d %d\\n\", sumarr(a, 8), ca[0] + ca[7], s.x + hp->x + gs.x);");
        Line("printf(\"%d %d %d %d %d %d\\n\", pa.a, pa.b, pa.c, pb.a + pb.b + pb.c, pr[0].a + pr[1].b, pr[2].c + pr[3].a);");
        if (Doubles())
            Line("printf(\"%.6g %.6g %.6g\\n\", d, e, da[0] + da[3] + gd);");
        Line("free(hp);");
        Line(Rng.Chance(70) ? "return 0;" : "return x & 3;");
        Text += "}\n";
    }
};

}  // namespace

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: generate_programs DIRECTORY COUNT SEED [integer]\n");
        return 2;
    }
    std::string directory = argv[1];
    int count = std::stoi(argv[2]);
    uint64_t seed = std::stoull(argv[3]);
    bool integerOnly = argc > 4 && std::string(argv[4]) == "integer";
    for (int n = 0; n < count; n++) {
        // Programs 4, 9, 14 and so on are the faulty ones; a COUNT below 5 gives none.
        bool withError = n % 5 == 4;
        // A new writer for each program, so nothing carries over and a single program can be made
        // again from its own seed: number 7 of seed 100 has the text of number 0 of seed 107.
        ProgramWriter writer(seed + static_cast<uint64_t>(n), integerOnly);
        std::string name = directory + "/" + (withError ? "error_" : "valid_") + std::to_string(n) + ".c";
        std::ofstream file(name);
        file << writer.Write(withError);
        // A failed open makes the write fail as well, so this one test also catches a directory
        // that does not exist. The run stops there and leaves the files written before.
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
