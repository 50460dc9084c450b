// The shortcut of the expression reader in execution mode: which fast reader reads an expression.
// The forms with readers of their own are tried first where they may apply: a statement that
// steps a pointer variable or stores through a pointer (shortcut_pointers.cpp), the simplest
// forms (shortcut_simple.cpp), double statements (shortcut_double.cpp), copies of records
// (shortcut_records.cpp); where they decline, the readers for calls (shortcut_calls.cpp) or the
// fast reader (shortcut.cpp). What read a place the last time where the forms declined is
// remembered (expression_routes.h), so that the forms are not tried there again.
// Tested by tests/programs/expressions (shortcut_*, calls_then_*, routes_repeated) and by every
// program test that reads expressions.
#include "expression/shortcut.h"
#include <cstdint>
#include "expression/expression_routes.h"
#include "expression/shortcut_calls.h"
#include "expression/shortcut_double.h"
#include "expression/shortcut_pointers.h"
#include "expression/shortcut_records.h"
#include "expression/shortcut_simple.h"

// The readers for an expression with calls, where the forms of their own decline.
[[gnu::noinline]] ShortcutResult ReadCallsShortcut(ParserCursor *cursor, SharedString name, ValueCell *variable,
                                                   ShortcutUse use, ValueCell **result, int32_t *number) {
    if (name != nullptr && variable == nullptr)
        return ShortcutDeclined;  // a name not declared: the general reader reports it
    if (name != nullptr && use == ShortcutUse::Effect)
        return RunAssignedCall(cursor, name, variable);
    return ReadOtherShortcut(cursor, name, variable, use, result, number);
}

namespace {

// The forms after the simplest, out of line: the entry keeps the simplest in line.
[[gnu::noinline]] ShortcutResult ReadLaterForms(ParserCursor *cursor, SharedString name, ValueCell *variable,
                                                ShortcutUse use, ValueCell **result, int32_t *number) {
#ifndef TARVO_INTEGER_ONLY
    bool atCall = false;
    if (use == ShortcutUse::Effect && variable != nullptr && ReadDoubleShortcut(cursor, variable, &atCall))
        return ShortcutDone;
    if (atCall) {
        RememberRoute(cursor->Pos, ExpressionRoute::Calls);
        return ReadCallsShortcut(cursor, name, variable, use, result, number);
    }
#endif
    if (MayBeRecordForm(name, variable, use) && ReadRecordShortcut(cursor, variable))
        return ShortcutDone;
    const unsigned char *place = cursor->Pos;
    ShortcutResult read = ReadOtherShortcut(cursor, name, variable, use, result, number);
    RememberRoute(place, read == ShortcutDeclined ? ExpressionRoute::General : ExpressionRoute::Fast);
    return read;
}

}  // namespace

[[gnu::noinline]] ShortcutResult ReadExpressionShortcut(ParserCursor *cursor, SharedString name, ValueCell *variable,
                                                        ShortcutUse use, ValueCell **result, int32_t *number) {
    if (use == ShortcutUse::Effect && RunPointerStatement(cursor, name, variable))
        return ShortcutDone;
    ShortcutResult outcome;
    if ((name == nullptr || variable != nullptr) &&
        ReadSimpleShortcut(cursor, name, variable, use, &outcome, result, number)) {
        if (outcome != ShortcutDeclined)
            return outcome;
        RememberRoute(cursor->Pos, ExpressionRoute::Calls);  // declined there at a call
        return ReadCallsShortcut(cursor, name, variable, use, result, number);
    }
    return ReadLaterForms(cursor, name, variable, use, result, number);
}
