// Calls of interpreted and native functions and of macros with parameters. A call leaves
// exactly one value on the expression stack, its result; everything else it puts on the
// interpreter stack goes again when it cuts back to its frame mark. Layout of an executed
// call, in allocation order: the result cell and its node; the frame mark; the argument array
// (one entry per declared parameter); the parameter slots, each allocated just before its
// argument is read, so they follow one another without gaps; the cells of the extra arguments
// of a variadic call, left for the native handler, which steps over them from the last slot;
// then the callee's CallFrame. Macro arguments are evaluated once, before the body, like
// function arguments; they are not substituted as text. Calls are a hot path: no host
// allocation here. Tested by the program tests under tests/programs/calls.
#include "expression/call.h"
#include "core/host_stack.h"
#include "core/pool.h"
#include "driver/errors.h"
#include "driver/run_budget.h"
#include "expression/expression.h"
#include "expression/values.h"
#include "parser/declarations.h"
#include "parser/parser.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// What the argument loop does with each argument it reads.
struct CallArguments {
    SharedString Name;    // the callee, for the reports
    ValueCell **Cells;    // the argument array; null while the call is only parsed
    TypeDesc **SlotTypes; // a function's parameter types; null for a macro, whose cells stay as read
    int Declared;         // number of declared parameters
    bool Variadic;        // extra arguments stay on the stack instead of being an error
};

#ifndef TARVO_INTEGER_ONLY
TypeDesc *const MacroResultType = &DoubleType;
#else
TypeDesc *const MacroResultType = &IntType;
#endif

bool IsEndOfTokens(TokenCode token) { return token == TokenEndOfSource || token == TokenEndOfFunction; }

// Converts an argument into its parameter slot, keeps it as a macro argument, or leaves an
// extra argument of a variadic function on the stack.
void TakeArgument(ParserCursor *cursor, CallArguments *call, int index, ValueCell *argument) {
    if (index >= call->Declared) {
        if (!call->Variadic)
            ErrorAtCursor(cursor, "too many arguments to %s()", call->Name);
        return;
    }
    if (call->SlotTypes == nullptr) {
        call->Cells[index] = argument;
        return;
    }
    AssignValue(cursor, call->Cells[index], argument, true, call->Name, index + 1, false);
    ValuePop(cursor, argument);
}

// argument-list: [expression { "," expression }] ")"   (after the '('); returns the count.
// A place without an expression reads one token and goes on, so "f(,1)" has one argument; the
// end of the tokens stops the list.
int ReadArguments(ParserCursor *cursor, CallArguments *call) {
    int count = 0;
    while (true) {
        if (call->SlotTypes != nullptr && count < call->Declared && call->Cells[count] == nullptr)
            call->Cells[count] = ValueAllocType(cursor, call->SlotTypes[count], false, nullptr, false);
        ValueCell *argument;
        bool present = ExpressionParse(cursor, &argument);
        if (present) {
            if (call->Cells != nullptr)
                TakeArgument(cursor, call, count, argument);
            count++;
        }
        TokenCode token = GetToken(cursor, nullptr, true);
        if (token == TokenCloseParen)
            return count;
        if (present ? token != TokenComma : IsEndOfTokens(token))
            ErrorAtCursor(cursor, "comma expected");
    }
}

// A call that is not run (skipped code, a decided "&&"): its arguments are only parsed and the
// name is not looked up. In a decided "&&" the int 0 stands in for the result.
void SkipCall(ParserCursor *cursor, ExprStackNode **top, SharedString name) {
    if (cursor->CurrentMode == ModeExecute)  // code that is not run keeps no expression stack
        PushIntResult(cursor, top, 0);
    ExecMode mode = cursor->CurrentMode;
    cursor->CurrentMode = ModeSkip;
    CallArguments call{name, nullptr, nullptr, 0, false};
    ReadArguments(cursor, &call);
    cursor->CurrentMode = mode;
}

// The argument array on the stack, one entry per declared parameter.
ValueCell **NewArgumentArray(ParserCursor *cursor, int declared) {
    return static_cast<ValueCell **>(PoolGet(cursor, declared * static_cast<int>(sizeof(ValueCell *)), false));
}

// A new CallFrame for the callee, over the caller's cursor.
void PushCallFrame(ParserCursor *cursor, SharedString name, ValueCell *result, int count) {
    CountRunStep(cursor);
    FramePush(cursor, name, 0);
    TopFrame->ParamCount = count;
    TopFrame->ResultSlot = result;
}

// Runs an interpreted function's body on a copy of its body cursor, in a frame of its own where
// the parameters are writable locals over their slots (unnamed ones are not defined).
void RunFunctionBody(ParserCursor *cursor, SharedString name, FunctionInfo *info, ValueCell *result,
                     ValueCell **slots, int count) {
    if (info->BodyCursor.Pos == nullptr)
        ErrorAtCursor(cursor, "'%s' is undefined", name);
    ParserCursor body;
    CursorCopy(&body, &info->BodyCursor);
    body.ReadBefore = true;
    PushCallFrame(cursor, name, result, count);
    for (int i = 0; i < info->ParameterCount; i++)
        if (info->ParameterNames[i] != EmptyString)
            VarDefineOwnCell(&body, info->ParameterNames[i], slots[i]);
    if (InterpretStatement(&body, true) != StatementParsed)
        ErrorAtCursor(&body, "function body expected");
    if (body.CurrentMode == ModeExecute && info->ResultType != &VoidType)
        ErrorAtCursor(&body, "no value returned from a function returning %t", info->ResultType);
    if (body.CurrentMode == ModeGoto)
        ErrorAtCursor(&body, "couldn't find goto label '%s'", body.GotoLabel);
    FramePop(cursor);
}

}  // namespace

// call: identifier "(" argument-list   (the cursor stands on the '(')
void CallFunction(ParserCursor *cursor, ExprStackNode **top, SharedString name, bool run) {
    HostStackCheck(cursor);
    GetToken(cursor, nullptr, true);
    if (!run) {
        SkipCall(cursor, top, name);
        return;
    }
    ValueCell *callee;
    VarLookup(cursor, name, &callee);
    if (callee->Type->Kind == KindMacro) {
        CallMacro(cursor, top, name, MacroInfoOf(callee));
        return;
    }
    if (callee->Type->Kind != KindFunction)
        ErrorAtCursor(cursor, "%t is not a function - can't call", callee->Type);
    FunctionInfo *info = FunctionInfoOf(callee);
    ValueCell *result = PushNewValueOfType(cursor, top, info->ResultType);
    StackPushFrame();
    CallArguments call{name, NewArgumentArray(cursor, info->ParameterCount), info->ParameterTypes,
                       info->ParameterCount, info->IsVariadic != 0};
    int count = ReadArguments(cursor, &call);
    if (count < info->ParameterCount)
        ErrorAtCursor(cursor, "not enough arguments to '%s'", name);
    if (info->NativeHandler != nullptr)
        info->NativeHandler(cursor, result, call.Cells, count);
    else
        RunFunctionBody(cursor, name, info, result, call.Cells, count);
    StackPopFrame();
}

// macro-call: identifier "(" argument-list   (the cursor stands after the '(')
// The body is one expression, evaluated in a frame of its own where the arguments are the
// parameters; its value is converted to a number (double, or int in the integer-only build).
void CallMacro(ParserCursor *cursor, ExprStackNode **top, SharedString name, MacroInfo *macro) {
    if (cursor->CurrentMode != ModeExecute) {
        SkipCall(cursor, top, name);
        return;
    }
    ValueCell *result = PushNewValueOfType(cursor, top, MacroResultType);
    StackPushFrame();
    CallArguments call{name, NewArgumentArray(cursor, macro->ParameterCount), nullptr, macro->ParameterCount, false};
    int count = ReadArguments(cursor, &call);
    if (count < macro->ParameterCount)
        ErrorAtCursor(cursor, "not enough arguments to '%s'", name);
    if (macro->BodyCursor.Pos == nullptr)
        ErrorAtCursor(cursor, "'%s' is undefined", name);
    ParserCursor body;
    CursorCopy(&body, &macro->BodyCursor);
    PushCallFrame(cursor, name, result, count);
    for (int i = 0; i < macro->ParameterCount; i++)
        VarDefine(&body, macro->ParameterNames[i], call.Cells[i], call.Cells[i]->Type, true);
    ValueCell *value;
    // The body must be exactly one expression, as for a macro without parameters.
    if (!ExpressionParse(&body, &value) || GetToken(&body, nullptr, false) != TokenEndOfFunction)
        ErrorAtCursor(&body, "expression expected");
    AssignValue(cursor, result, value, true, name, 0, false);
    FramePop(cursor);
    StackPopFrame();
}
