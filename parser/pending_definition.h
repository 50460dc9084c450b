// A function or macro value under construction (functions.cpp, macros.cpp): a heap block that is
// freed again when an error leaves the definition before the value is entered in GlobalSymbols,
// so a failed definition leaks nothing (the interactive loop goes on after it).
// Tested by the program tests under tests/programs/declarations.
#pragma once
#include "core/symbol_table.h"
#include "core/report.h"
#include "types/variables.h"

class PendingDefinition {
public:
    explicit PendingDefinition(ValueCell *value) : Value(value) {}
    PendingDefinition(const PendingDefinition &) = delete;
    PendingDefinition &operator=(const PendingDefinition &) = delete;
    ~PendingDefinition() {
        if (Value != nullptr)
            ValueFree(Value);
    }

    // Enters the value in GlobalSymbols at the cursor's place; from then on the table owns it.
    ValueCell *Enter(ParserCursor *cursor, SharedString name) {
        if (!TableInsert(cursor, &GlobalSymbols, name, Value, cursor->FileName, cursor->Line, cursor->Column))
            ErrorAtCursor(cursor, "'%s' is already defined", name);
        ValueCell *entered = Value;
        Value = nullptr;
        return entered;
    }

    ValueCell *Value;
};
