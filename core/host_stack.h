// The host stack the interpreter runs on, and its guard: the interpreter recurses on the host
// stack for nested statements, expressions and calls, so deep nesting in the interpreted program
// must end in a report instead of overflowing it.
#pragma once
#include <cstddef>
#include <cstdint>

struct ParserCursor;

// Takes the current stack position as the base of the process's own stack.
void HostStackInit();
// Runs body with a host stack of a fixed multiple of the interpreter stack of poolSize bytes, or
// more, so that the interpreter stack alone decides how deep a program can go; the guard is set
// up for it. Where the process's stack is smaller, body runs on a thread with such a stack while
// the caller waits with every signal blocked; otherwise, or where the host gives no such stack,
// body runs on the calling thread. Body's result.
int RunOnOwnHostStack(size_t poolSize, int (*body)(void *), void *argument);
// The lowest stack position the interpreter may reach: the one where the run began less the
// bytes it may use below it; 0 before the guard is set up.
extern uintptr_t HostStackLimit;

[[noreturn]] void HostStackExhausted(ParserCursor *cursor);

// Where the host stack stands now. The stack pointer itself where it can be read: asking for the
// frame address instead makes every function that checks keep a frame pointer.
inline uintptr_t HostStackPosition() {
#if defined(__x86_64__)
    uintptr_t position;
    asm("mov %%rsp, %0" : "=r"(position));
    return position;
#else
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
#endif
}

// Whether the host stack has room for another level of nesting.
inline bool HostStackHasRoom() { return HostStackPosition() >= HostStackLimit; }

// Reports "out of memory" at the cursor when the host stack is nearly used up. In line: every
// statement, expression and call asks.
inline void HostStackCheck(ParserCursor *cursor) {
    if (!HostStackHasRoom()) [[unlikely]]
        HostStackExhausted(cursor);
}
