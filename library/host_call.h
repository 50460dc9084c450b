// Turning a host C library function into a native handler: the handler reads each declared
// argument by the host parameter's type, calls the host and stores its result by the host
// result's type. The interpreted program's ints are 32 bits and its pointers whole host
// pointers, so a wider host integer (size_t, off_t, long) is widened at the call (unsigned
// host types zero-extend, signed ones sign-extend) and narrowed to 32 bits on the way back.
// It does not check that a prototype's parameters match the host function: each table row pairs
// them by hand, pointer parameters with pointer parameters. Tested in
// tests/unit/host_call_test.cpp and by tests/programs/library.
#pragma once
#include <cstdint>
#include <type_traits>
#include <utility>
#include "library/arguments.h"

template <class HostType>
HostType FromArgument(ValueCell *argument) {
    if constexpr (std::is_pointer_v<HostType>) {
        return static_cast<HostType>(ArgPointer(argument));
#ifndef TARVO_INTEGER_ONLY
    } else if constexpr (std::is_floating_point_v<HostType>) {
        return ArgDouble(argument);
#endif
    } else if constexpr (std::is_unsigned_v<HostType>) {
        return static_cast<HostType>(ArgUnsigned(argument));
    } else {
        return static_cast<HostType>(ArgInt(argument));
    }
}

template <class HostType>
void StoreHostResult(ValueCell *result, HostType value) {
    if constexpr (std::is_pointer_v<HostType>) {
        ResultPointer(result, value);
#ifndef TARVO_INTEGER_ONLY
    } else if constexpr (std::is_floating_point_v<HostType>) {
        ResultDouble(result, value);
#endif
    } else {
        ResultInt(result, static_cast<int32_t>(value));  // modulo 2^32, as a 32-bit host has it
    }
}

template <class Result, class... Parameters, std::size_t... Index>
void CallHost(Result (*function)(Parameters...), ValueCell *result, ValueCell **args,
              std::index_sequence<Index...>) {
    if constexpr (std::is_void_v<Result>) {
        function(FromArgument<Parameters>(args[Index])...);
    } else {
        StoreHostResult(result, function(FromArgument<Parameters>(args[Index])...));
    }
}

template <class Result, class... Parameters>
constexpr std::size_t HostArity(Result (*)(Parameters...)) { return sizeof...(Parameters); }

// The handler of a plain row: ForwardToHost<access> for "int access(char *, int);".
template <auto HostFunction>
void ForwardToHost(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    CallHost(HostFunction, result, args, std::make_index_sequence<HostArity(HostFunction)>());
}
