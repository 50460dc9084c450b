// The host-stack guard. It compares the current stack position with the one taken at program
// entry, so it measures real stack use whatever the frame sizes (they grow under sanitizers).
#include <sys/resource.h>
#include <cstdint>
#include "core/host_stack.h"
#include "core/report.h"

uintptr_t HostStackLimit;

void HostStackInit() {
    uintptr_t budget = 8u << 20;
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        budget = limit.rlim_cur < (64u << 20) ? limit.rlim_cur : (64u << 20);
    // Keep a quarter for the host library calls and reports made at the deepest point.
    uintptr_t allowed = budget - budget / 4;
    uintptr_t base = HostStackPosition();
    HostStackLimit = base > allowed ? base - allowed : 0;
}

void HostStackExhausted(ParserCursor *cursor) { ErrorAtCursor(cursor, "out of memory"); }
