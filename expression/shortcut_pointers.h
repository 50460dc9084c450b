// The pointer statements of the expression shortcut (shortcut_pointers.cpp).
#pragma once
#include "core/shared_strings.h"
#include "lexer/token_stream.h"
#include "types/types.h"
#include "types/variables.h"

// After a pointer variable's name (read): "++" or "--" up to the expression's end, stepped, or
// "=" and the commonest sources of an address, assigned.
bool RunAfterPointerName(ParserCursor *cursor, ValueCell *pointer);
// At a '*': "*" name, an assignment or compound assignment and a value, stored.
bool RunTargetStore(ParserCursor *cursor);

// An expression statement in execution mode outside an inactive section (name: its first token,
// already read, with its visible value; or null, with the cursor at the statement's start) where
// it is a pointer variable's step or assignment or a store through a pointer: run, with the
// cursor left where the general reader leaves it; false, nothing done, for anything else. In
// line: every statement looks here first, and pays for a name's kind or its first token only.
inline bool RunPointerStatement(ParserCursor *cursor, SharedString name, ValueCell *variable) {
    if (name != nullptr)
        return variable != nullptr && variable->Type->Kind == KindPointer && RunAfterPointerName(cursor, variable);
    return cursor->Pos[0] == TokenStar && RunTargetStore(cursor);
}
