// What read the expression at a place (the cursor's position as an expression is read there) the
// last time, where the fast readers' own forms had declined it (shortcut.cpp): there those forms
// are not tried again, only the reader that read it (expression.cpp). Only an order of trying:
// every reader reads an expression to the same end or declines with nothing done, and the
// general reader reads what they decline, so a place whose tokens have changed since is read
// right, whatever is remembered.
#pragma once
#include <cstdint>

enum class ExpressionRoute : uint8_t {
    Forms,    // nothing remembered: the forms of their own first
    Calls,    // the forms stopped at a call: the readers for calls (ReadCallsShortcut)
    Fast,     // the fast reader (ReadOtherShortcut)
    General,  // the general reader: every fast reader declined
};

// By slot, the place remembered and its route; apart, so that a look-up that misses loads one
// word.
constexpr unsigned RouteSlotCount = 1024;
inline const unsigned char *RoutePlaces[RouteSlotCount];
inline ExpressionRoute RouteKinds[RouteSlotCount];

[[gnu::always_inline]] inline unsigned RouteSlotOf(const unsigned char *pos) {
    return reinterpret_cast<uintptr_t>(pos) % RouteSlotCount;
}

[[gnu::always_inline]] inline ExpressionRoute RouteAt(const unsigned char *pos) {
    unsigned slot = RouteSlotOf(pos);
    return RoutePlaces[slot] == pos ? RouteKinds[slot] : ExpressionRoute::Forms;
}

inline void RememberRoute(const unsigned char *pos, ExpressionRoute route) {
    unsigned slot = RouteSlotOf(pos);
    RoutePlaces[slot] = pos;
    RouteKinds[slot] = route;
}
