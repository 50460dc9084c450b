// The shortcut of the expression reader in execution mode: the forms with readers of their own
// are tried where they may apply (a statement that steps a pointer variable or stores through a
// pointer, shortcut_pointers.cpp; the simplest forms, shortcut_simple.cpp; double statements,
// shortcut_double.cpp; copies of records, shortcut_records.cpp), and every other expression,
// or one that those stop at, is read by the held reader (held_reader.cpp), which reads any
// expression, handing what it does not hold to the general reader. Nothing here reports.
// Tested by tests/programs/expressions (shortcut_*) and by every program test that reads such
// expressions.
#include "expression/shortcut.h"
#include <cstdint>
#include "expression/held_reader.h"
#include "expression/shortcut_double.h"
#include "expression/shortcut_pointers.h"
#include "expression/shortcut_records.h"
#include "expression/shortcut_simple.h"
#include "types/variables.h"

ShortcutResult ReadExpressionShortcut(ParserCursor *cursor, SharedString name, ValueCell *variable, ShortcutUse use,
                                      ValueCell **result, int32_t *number) {
    if (use == ShortcutUse::Effect && RunPointerStatement(cursor, name, variable))
        return ShortcutDone;
    ShortcutResult outcome;
    if ((name == nullptr || variable != nullptr) && ReadSimpleShortcut(cursor, name, variable, use, &outcome, result, number)) {
        // Declined there at a call: the held reader's.
        return outcome == ShortcutDeclined ? ReadHeldExpression(cursor, name, variable, use, result, number) : outcome;
    }
#ifndef TARVO_INTEGER_ONLY
    bool atCall = false;
    if (use == ShortcutUse::Effect && variable != nullptr && ReadDoubleShortcut(cursor, variable, &atCall))
        return ShortcutDone;
    if (atCall)
        return ReadHeldExpression(cursor, name, variable, use, result, number);
#endif
    if (MayBeRecordForm(name, variable, use) && ReadRecordShortcut(cursor, variable))
        return ShortcutDone;
    return ReadHeldExpression(cursor, name, variable, use, result, number);
}
