// Calls of interpreted and native functions and of macros with parameters.
// Tested by the program tests under tests/programs/calls.
#pragma once
#include "core/shared_strings.h"

struct ParserCursor;
struct ExprStackNode;
struct MacroInfo;

void CallFunction(ParserCursor *cursor, ExprStackNode **top, SharedString name, bool run);
void CallMacro(ParserCursor *cursor, ExprStackNode **top, SharedString name, MacroInfo *macro);
