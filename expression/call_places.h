// The places (the cursor's position as an expression is read there) where the fast readers' own
// forms declined at a call the last time (shortcut.cpp): there only the readers for calls are
// tried (expression.cpp). Only an order of trying: every reader reads an expression to the same
// end or declines with nothing done, and the general reader reads what they decline, so a place
// whose tokens have changed since is read right, whatever is remembered.
#pragma once
#include <cstdint>

constexpr unsigned CallPlaceCount = 1024;
inline const unsigned char *CallPlaces[CallPlaceCount];

[[gnu::always_inline]] inline const unsigned char *&CallPlaceSlot(const unsigned char *pos) {
    auto bits = reinterpret_cast<uintptr_t>(pos);
    return CallPlaces[bits % CallPlaceCount];
}

inline bool DeclinedAtCallBefore(const unsigned char *pos) { return CallPlaceSlot(pos) == pos; }
inline void RememberCallPlace(const unsigned char *pos) { CallPlaceSlot(pos) = pos; }
