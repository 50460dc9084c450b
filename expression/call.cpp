// Calls of interpreted and native functions and of macros with parameters. A call leaves
// exactly one value on the expression stack, its result; everything else it puts on the
// interpreter stack goes again when it cuts back to its frame mark. Layout of an executed
// call, in allocation order: the result cell and its node; the frame mark; the argument array
// (one entry per declared parameter); the parameter slots, each allocated just before its
// argument is read, so they follow one another without gaps; the cells of the extra arguments
// of a variadic call, left for the native handler, which steps over them from the last slot;
// then the callee's CallFrame and its parameters' table entries, the first in one block with
// the frame where both fit. Everything up to the first slot is one block taken at the '('.
// Macro arguments are evaluated once, before the body, like function arguments; they are not
// substituted as text. Calls are a hot path: no host allocation here.
// Tested by the program tests under tests/programs/calls.
#include "expression/call.h"
#include <cstring>
#include <new>
#include "core/host_stack.h"
#include "core/pool.h"
#include "core/report.h"
#include "driver/run_budget.h"
#include "expression/expression.h"
#include "expression/fast_paths.h"
#include "expression/values.h"
#include "parser/declarations.h"
#include "parser/parser.h"
#include "types/types.h"
#include "types/variables.h"

namespace {

// What the argument loop does with each argument it reads.
struct CallArguments {
    SharedString Name;     // the callee, for the reports
    ValueCell **Cells;     // the argument array; null while the call is only parsed
    TypeDesc **SlotTypes;  // a function's parameter types; null for a macro, whose cells stay as read
    int Declared;          // number of declared parameters
    bool Variadic;         // extra arguments stay on the stack instead of being an error
    unsigned IntegerSlots; // bit i: parameter i has an integer type (FunctionInfo)
};

#ifndef TARVO_INTEGER_ONLY
TypeDesc *const MacroResultType = &DoubleType;
#else
TypeDesc *const MacroResultType = &IntType;
#endif

bool IsEndOfTokens(TokenCode token) { return token == TokenEndOfSource || token == TokenEndOfFunction; }

// StoreConverted, in line for the arguments.
[[gnu::always_inline]] inline void ConvertInto(ParserCursor *cursor, ValueCell *destination, ValueCell *value,
                                               SharedString functionName, int argumentNumber) {
    TypeDesc *type = destination->Type;
    if (FastPathsBuilt && value->Type == type && CopiesAsBytes(type->Kind)) {
        CopyScalar(destination->Data, value->Data, type->Size);
        return;
    }
    AssignValue(cursor, destination, value, true, functionName, argumentNumber, false);
}

// Converts an argument into its parameter slot, keeps it as a macro argument, or leaves an
// extra argument of a variadic function on the stack. The record comes as a copy: one whose
// address is taken stays in memory, where the argument loop would read it on every pass.
void TakeArgument(ParserCursor *cursor, CallArguments call, int index, ValueCell *argument) {
    if (index >= call.Declared) {
        if (!call.Variadic)
            ErrorAtCursor(cursor, "too many arguments to %s()", call.Name);
        return;
    }
    if (call.SlotTypes == nullptr) {
        call.Cells[index] = argument;
        return;
    }
    ConvertInto(cursor, call.Cells[index], argument, call.Name, index + 1);
    ValuePop(cursor, argument);
}

// A parameter slot after the first: a fresh cell of the parameter's type on the stack.
ValueCell *NewSlot(ParserCursor *cursor, TypeDesc *type) {
    int size = CellDataSize(type);
    auto *block = static_cast<unsigned char *>(StackGetUncleared(cursor, VALUE_CELL_SIZE + size));
    return PlaceStackCell(block, type, size);
}

// Reads a ')' standing right at the cursor of a text, the commonest end of an argument, in line.
[[gnu::always_inline]] inline bool TakeCloseParen(ParserCursor *cursor) {
    unsigned char *pos = cursor->Pos;
    if (cursor->ReadsSlowly || pos[0] != TokenCloseParen)
        return false;
    cursor->Column = pos[1];
    cursor->Pos = pos + TokenWidthOfOrdinary(TokenCloseParen);
    return true;
}

// argument-list: [expression { "," expression }] ")"   (after the '('); returns the count.
// A place without an expression reads one token and goes on, so "f(,1)" has one argument; the
// end of the tokens stops the list. In line: a call's argument record then stays in registers.
// ToSlots: a function's call, whose record has SlotTypes.
template <bool ToSlots>
[[gnu::always_inline]] inline int ReadArguments(ParserCursor *cursor, CallArguments *call) {
    int count = 0;
    unsigned integerSlots = ToSlots ? call->IntegerSlots : 0;  // from the argument at count on
    while (true) {
        // The slot this argument goes to, a function's parameter, is there already: the first
        // came with the call's block, each other with the comma before its argument.
        bool toInteger = (integerSlots & 1) != 0;
        ValueCell *argument;
        int32_t number;
        bool isNumber = false;
        bool present = toInteger ? ExpressionParseToInteger(cursor, &argument, &number, &isNumber)
                                 : ExpressionParse(cursor, &argument);
        if (isNumber)
            StoreIntegerValue(call->Cells[count], number);  // an int into an int slot converts so
        else if (present && call->Cells != nullptr)
            TakeArgument(cursor, *call, count, argument);
        if (present) {
            count++;
            integerSlots >>= 1;
        }
        if (TakeCloseParen(cursor))
            return count;
        TokenCode token = GetToken(cursor, nullptr, true);
        if (token == TokenCloseParen)
            return count;
        if (present ? token != TokenComma : IsEndOfTokens(token))
            ErrorAtCursor(cursor, "comma expected");
        if (ToSlots && present && count < call->Declared)
            call->Cells[count] = NewSlot(cursor, call->SlotTypes[count]);
    }
}

// A call that is not run (skipped code, a decided "&&"): its arguments are only parsed and the
// name is not looked up. In a decided "&&" the int 0 stands in for the result.
void SkipCall(ParserCursor *cursor, ExprStackNode **top, SharedString name) {
    if (cursor->CurrentMode == ModeExecute)  // code that is not run keeps no expression stack
        PushIntResult(cursor, top, 0);
    ExecMode mode = cursor->CurrentMode;
    cursor->CurrentMode = ModeSkip;
    CallArguments call{name, nullptr, nullptr, 0, false, 0};
    ReadArguments<false>(cursor, &call);
    cursor->CurrentMode = mode;
}

// The layout of the block a run call takes at its '(': the result cell with its data and its
// node, the frame mark, the argument array and, where slotTypes are given and declared is not
// 0, the first slot.
CallLayout LayoutOf(TypeDesc *resultType, TypeDesc *const *slotTypes, int declared) {
    CallLayout layout;
    layout.ResultSize = CellDataSize(resultType);
    layout.NodeAt = RoundToGranule(VALUE_CELL_SIZE + layout.ResultSize);
    layout.ArrayAt = layout.NodeAt + RoundToGranule(sizeof(ExprStackNode)) + STACK_GRANULE;
    layout.SlotAt = layout.ArrayAt + RoundToGranule(declared * static_cast<int>(sizeof(ValueCell *)));
    bool firstSlot = slotTypes != nullptr && declared > 0;
    layout.SlotSize = firstSlot ? CellDataSize(slotTypes[0]) : 0;
    layout.BlockSize = layout.SlotAt + (firstSlot ? RoundToGranule(VALUE_CELL_SIZE + layout.SlotSize) : 0);
    return layout;
}

// Marks size data bytes from offset, a granule's start, in a layout's shadow pattern.
void MarkOwned(CallLayout *layout, int offset, int size) { ShadowOwned(layout->Shadow + offset / STACK_GRANULE, size); }

// The least first block: the result's header and node, the frame mark.
constexpr int LeastCallBlock = VALUE_CELL_SIZE + RoundToGranule(sizeof(ExprStackNode)) + STACK_GRANULE;
static_assert(LeastCallBlock >= SHADOW_PATTERN_LEAST * STACK_GRANULE);

// The shadow pattern of a fixed layout, where its block is small enough for one (OpenCall).
bool FixShadow(CallLayout *layout) {
    if (layout->BlockSize > SHADOW_PATTERN_SPAN * STACK_GRANULE)
        return false;
    std::memset(layout->Shadow, 0, sizeof layout->Shadow);
    MarkOwned(layout, VALUE_CELL_SIZE, layout->ResultSize);
    if (layout->BlockSize > layout->SlotAt)
        MarkOwned(layout, layout->SlotAt + VALUE_CELL_SIZE, layout->SlotSize);
    return true;
}

// A type whose size is settled when it is named: a struct or an array of one may be completed
// later.
bool SizeIsFixed(const TypeDesc *type) {
    return CopiesAsBytes(type->Kind) || type == &VoidType;
}

// A run call's result cell and argument array, in its first block.
struct OpenedCall {
    ValueCell *Result;
    ValueCell **Cells;
};

// Takes the block of the layout, its first slot of the first of slotTypes. The array's entries
// are written as the arguments come: a call that runs has written them all. In line in
// CallValue, as are OpenFrame and RunFunctionBody: every call runs each once. Scalar: the
// function's ShadowFits holds, and its layout's pattern is the block's shadow.
template <bool Scalar>
[[gnu::always_inline]] inline OpenedCall OpenCall(ParserCursor *cursor, ExprStackNode **top, TypeDesc *resultType,
                                                  TypeDesc *const *slotTypes, const CallLayout &layout) {
    if (!StackHasRoomRounded(layout.BlockSize)) [[unlikely]]
        PoolExhausted(cursor);
    auto *block = static_cast<unsigned char *>(StackTakeBare(layout.BlockSize));
    ValueCell *result = PlaceStackCellUnmarked<Scalar>(block, resultType, layout.ResultSize);
    auto *node = new (block + layout.NodeAt) ExprStackNode{};
    node->Next = *top;
    node->Value = result;
    *top = node;
    StackMarkFrameAt(block + layout.ArrayAt - STACK_GRANULE);
    auto **cells = reinterpret_cast<ValueCell **>(block + layout.ArrayAt);
    bool firstSlot = layout.BlockSize > layout.SlotAt;
    if (firstSlot)
        cells[0] = PlaceStackCellUnmarked<Scalar>(block + layout.SlotAt, slotTypes[0], layout.SlotSize);
    if (Scalar) {
        StackShadowPattern(block, layout.Shadow);
    } else {
        StackSpaceFresh(block, layout.BlockSize);
        StackDataOwned(result->Data, layout.ResultSize);
        if (firstSlot)
            StackDataOwned(cells[0]->Data, layout.SlotSize);
    }
    return {result, cells};
}

// OpenCall for a function without a shadow pattern: out of line, so that the common path keeps
// its registers.
[[gnu::noinline]] OpenedCall OpenCallWorkedOut(ParserCursor *cursor, ExprStackNode **top, FunctionInfo *info) {
    CallLayout layout =
        info->LayoutFixed ? info->Layout : LayoutOf(info->ResultType, ParameterTypesOf(info), info->ParameterCount);
    return OpenCall<false>(cursor, top, info->ResultType, ParameterTypesOf(info), layout);
}

// A frame for the callee over its arguments, its body cursor copied in, as the running call;
// with room for its first local's entry where firstEntry asks (FramePush).
[[gnu::always_inline]] inline CallFrame *OpenFrame(ParserCursor *cursor, SharedString name, const ParserCursor *body,
                                                   ValueCell *result, ValueCell **arguments, int count,
                                                   SymbolEntry **firstEntry = nullptr) {
    CountRunStep(cursor);
    CallFrame *frame = FramePush(cursor, name, firstEntry);
    CursorCopy(&frame->Body, body);
    frame->ResultSlot = result;
    frame->Params = arguments;
    frame->ParamCount = count;
    return frame;
}

// Runs an interpreted function's body on a copy of its body cursor, in a frame of its own where
// the parameters are writable locals over their slots (unnamed ones are not defined).
[[gnu::always_inline]] inline void RunFunctionBody(ParserCursor *cursor, SharedString name, FunctionInfo *info,
                                                   ValueCell *result, ValueCell **slots, int count) {
    SymbolEntry *entry = nullptr;  // the first named parameter's, taken with the frame
    int named = info->NamedParameters;
    CallFrame *frame = OpenFrame(cursor, name, &info->BodyCursor, result, slots, count, named > 0 ? &entry : nullptr);
    ParserCursor *body = &frame->Body;
    const ParameterEntry *entries = info->NamedEntries;  // in registers: the entries written might alias the fields
    if (named > 0) {  // the first named one cannot repeat a name
        FrameBindParameter(frame, entries[0], slots[entries[0].Slot], entry);
        for (int i = 1; i < named; i++) {
            if (i == info->FreshNames) [[unlikely]]  // the ones before it entered, as a definition finds it
                ErrorAtCursor(body, "'%s' is already defined", entries[i].Entry.Key);
            FrameBindParameter(frame, entries[i], slots[entries[i].Slot]);
        }
    }
    InterpretFunctionBody(body);  // the body was read whole from its '{' when it was defined
    if (body->CurrentMode == ModeExecute && info->ResultType != &VoidType)
        ErrorAtCursor(body, "no value returned from a function returning %t", info->ResultType);
    if (body->CurrentMode == ModeGoto)
        ErrorAtCursor(body, "couldn't find goto label '%s'", body->GotoLabel);
    TopFrame = frame->Previous;  // its space and mark go with the call's
}

}  // namespace

void FixCallLayout(FunctionInfo *info) {
    bool fixed = SizeIsFixed(info->ResultType);
    for (int i = 0; i < info->ParameterCount; i++) {
        fixed = fixed && SizeIsFixed(ParameterTypesOf(info)[i]);
        if (IsIntegerKind(ParameterTypesOf(info)[i]->Kind))
            info->IntegerSlots |= 1u << i;
    }
    info->LayoutFixed = fixed;
    if (!fixed)
        return;
    info->Layout = LayoutOf(info->ResultType, ParameterTypesOf(info), info->ParameterCount);
    info->ShadowFits = FixShadow(&info->Layout);
}

void FixParameterEntries(ParserCursor *cursor, FunctionInfo *info, const SharedString *names) {
    if (info->NamedParameters == 0)
        return;
    info->NamedEntries = static_cast<ParameterEntry *>(
        PoolGet(cursor, info->NamedParameters * static_cast<int>(sizeof(ParameterEntry)), true));
    int named = 0;
    info->FreshNames = -1;
    for (int i = 0; i < info->ParameterCount; i++) {
        SharedString name = names[i];
        if (name == EmptyString)
            continue;
        for (int k = 0; k < named && info->FreshNames < 0; k++)
            if (info->NamedEntries[k].Entry.Key == name)
                info->FreshNames = named;
        info->NamedEntries[named++] = ParameterEntryOf(&info->BodyCursor, name, i);
    }
    if (info->FreshNames < 0)
        info->FreshNames = named;
}

void StoreConverted(ParserCursor *cursor, ValueCell *destination, ValueCell *value, SharedString functionName,
                    int argumentNumber) {
    ConvertInto(cursor, destination, value, functionName, argumentNumber);
}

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
    CallValue(cursor, top, name, callee);
}

// The call of a looked-up name (the cursor after the '('): a macro's, a function's, or the report.
void CallValue(ParserCursor *cursor, ExprStackNode **top, SharedString name, ValueCell *callee) {
    if (TypeKind kind = callee->Type->Kind; kind != KindFunction) {
        if (kind != KindMacro)
            ErrorAtCursor(cursor, "%t is not a function - can't call", callee->Type);
        CallMacro(cursor, top, name, MacroInfoOf(callee));
        return;
    }
    FunctionInfo *info = FunctionInfoOf(callee);
    CallArguments call{name, nullptr, ParameterTypesOf(info), info->ParameterCount, info->IsVariadic != 0,
                       info->IntegerSlots};
    OpenedCall opened = FastPathsBuilt && info->ShadowFits
                            ? OpenCall<true>(cursor, top, info->ResultType, call.SlotTypes, info->Layout)
                            : OpenCallWorkedOut(cursor, top, info);
    ValueCell *result = opened.Result;
    call.Cells = opened.Cells;
    int count = ReadArguments<true>(cursor, &call);
    if (count < info->ParameterCount)
        ErrorAtCursor(cursor, "not enough arguments to '%s'", name);
    if (info->BodyCursor.Pos != nullptr)  // a native function has none
        RunFunctionBody(cursor, name, info, result, call.Cells, count);
    else if (info->NativeHandler != nullptr)
        info->NativeHandler(cursor, result, call.Cells, count);
    else
        ErrorAtCursor(cursor, "'%s' is undefined", name);
    // Back to the call's mark, the granule before its array; the frame's, above it, goes too.
    StackPopFramesTo(reinterpret_cast<unsigned char *>(call.Cells) - STACK_GRANULE);
}

// macro-call: identifier "(" argument-list   (the cursor stands after the '(')
// The body is one expression, evaluated in a frame of its own where the arguments are the
// parameters; its value is converted to a number (double, or int in the integer-only build).
[[gnu::noinline]] void CallMacro(ParserCursor *cursor, ExprStackNode **top, SharedString name, MacroInfo *macro) {
    if (cursor->CurrentMode != ModeExecute) {
        SkipCall(cursor, top, name);
        return;
    }
    CallArguments call{name, nullptr, nullptr, macro->ParameterCount, false, 0};
    OpenedCall opened =
        OpenCall<false>(cursor, top, MacroResultType, nullptr, LayoutOf(MacroResultType, nullptr, macro->ParameterCount));
    ValueCell *result = opened.Result;
    call.Cells = opened.Cells;
    int count = ReadArguments<false>(cursor, &call);
    if (count < macro->ParameterCount)
        ErrorAtCursor(cursor, "not enough arguments to '%s'", name);
    if (macro->BodyCursor.Pos == nullptr)
        ErrorAtCursor(cursor, "'%s' is undefined", name);
    ParserCursor *body = &OpenFrame(cursor, name, &macro->BodyCursor, result, call.Cells, count)->Body;
    for (int i = 0; i < macro->ParameterCount; i++)
        VarDefine(body, macro->ParameterNames[i], call.Cells[i], call.Cells[i]->Type, true);
    ValueCell *value;
    // The body must be exactly one expression, as for a macro without parameters.
    if (!ExpressionParse(body, &value) || GetToken(body, nullptr, false) != TokenEndOfFunction)
        ErrorAtCursor(body, "expression expected");
    StoreConverted(cursor, result, value, name, 0);
    FramePop(cursor);
    StackPopFrame();
}
