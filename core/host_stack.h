// Guards the host's own stack: the interpreter recurses on the host stack for nested
// statements, expressions and calls, so deep nesting in the interpreted program must end in a
// report instead of overflowing it.
#pragma once
#include <cstddef>

struct ParserCursor;

// Takes the current stack position as the base; called once at program entry.
void HostStackInit();
// Reports "out of memory" at the cursor when the host stack is nearly used up.
void HostStackCheck(ParserCursor *cursor);
