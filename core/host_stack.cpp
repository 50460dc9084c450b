// The host-stack guard. It compares the current frame address with the one taken at program
// entry, so it measures real stack use whatever the frame sizes (they grow under sanitizers).
#include <sys/resource.h>
#include <cstdint>
#include "core/host_stack.h"
#include "driver/errors.h"

namespace {

uintptr_t StackBase;     // frame address at program entry
uintptr_t StackAllowed;  // bytes of host stack the interpreter may use below it

uintptr_t CurrentFrameAddress() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)); }

}  // namespace

void HostStackInit() {
    uintptr_t budget = 8u << 20;
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        budget = limit.rlim_cur < (64u << 20) ? limit.rlim_cur : (64u << 20);
    // Keep a quarter for the host library calls and reports made at the deepest point.
    StackAllowed = budget - budget / 4;
    StackBase = CurrentFrameAddress();
}

void HostStackCheck(ParserCursor *cursor) {
    uintptr_t here = CurrentFrameAddress();
    if (StackBase != 0 && here < StackBase && StackBase - here > StackAllowed)
        ErrorAtCursor(cursor, "out of memory");
}
