// Calls of interpreted and native functions and of macros with parameters.
// Tested by the program tests under tests/programs/calls.
#pragma once
#include "core/shared_strings.h"

struct ParserCursor;
struct ExprStackNode;
struct FunctionInfo;
struct MacroInfo;
struct ValueCell;

void CallFunction(ParserCursor *cursor, ExprStackNode **top, SharedString name, bool run);
// The call of name, visible as callee, in execution mode, the cursor after its '(': its result
// pushed as CallFunction pushes it.
void CallValue(ParserCursor *cursor, ExprStackNode **top, SharedString name, ValueCell *callee);
// Works out the layout of the function's calls once where its signature allows (the types set).
void FixCallLayout(FunctionInfo *info);
// Works out the named parameters' table entries once the body is read: their place is its.
void FixParameterEntries(ParserCursor *cursor, FunctionInfo *info, const SharedString *names);
void CallMacro(ParserCursor *cursor, ExprStackNode **top, SharedString name, MacroInfo *macro);
// Converts a value into a parameter slot or a call's result cell as an assignment does (the
// function's name and the argument's number, counted from 1, for the reports; 0 for a result).
void StoreConverted(ParserCursor *cursor, ValueCell *destination, ValueCell *value, SharedString functionName,
                    int argumentNumber);
