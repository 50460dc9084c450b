// A call as the fast readers make it (shortcut.cpp, shortcut_calls.cpp): through the general
// call path, with the cursor where the general reader would stand at each step.
#pragma once
#include "core/host_stack.h"
#include "core/shared_strings.h"
#include "expression/call.h"
#include "lexer/token_stream.h"

struct ValueCell;

// A call operand: the callee's name and visible value, and its '(' (its line ends passed, on
// Line).
struct CallSite {
    SharedString Name;
    ValueCell *Callee;
    unsigned char *Open;
    decltype(ParserCursor::Line) Line;
};

// Makes the call, its result's cell and node pushed. The host stack is checked at the '(', the
// call goes on after it.
[[gnu::always_inline]] inline void MakeCall(ParserCursor *cursor, const CallSite &site, ExprStackNode **top) {
    cursor->Line = site.Line;
    cursor->Column = site.Open[1];
    if (!HostStackHasRoom()) [[unlikely]] {  // reported at the '(', where the cursor is not yet
        cursor->Pos = site.Open;
        HostStackExhausted(cursor);
    }
    cursor->Pos = site.Open + TokenWidthOfOrdinary(TokenOpenParen);
    CallValue(cursor, top, site.Name, site.Callee);
}
