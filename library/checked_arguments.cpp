// The owned-memory requirements of library handlers (checked_arguments.h).
// Tested by tests/programs/robustness.
#include "library/checked_arguments.h"
#include <cstring>
#include "core/memory_check.h"
#include "core/report.h"

// A store into read-only memory the program owns (a string literal, a constant) is refused as a
// direct store there is.
void RequireOwned(ParserCursor *cursor, const void *address, size_t size, bool forWriting) {
    if (size == 0 || OwnedBytesFrom(address, forWriting) >= size)
        return;
    if (forWriting && IsReadOnlyStorage(address) && OwnedBytesFrom(address, false) >= size)
        ErrorAtCursor(cursor, "can't assign to this");
    ErrorAtCursor(cursor, "invalid memory access");
}

size_t RequireWritableBytes(ParserCursor *cursor, void *address) {
    size_t owned = OwnedBytesFrom(address, true);
    if (owned == 0)
        RequireOwned(cursor, address, 1, true);
    return owned;
}

size_t RequireText(ParserCursor *cursor, const char *text) {
    size_t owned = OwnedBytesFrom(text, false);
    // The search stops at the last owned byte; with none owned, the text is not read at all.
    const void *end = owned > 0 ? std::memchr(text, '\0', owned) : nullptr;
    if (end == nullptr)
        ErrorAtCursor(cursor, "invalid memory access");
    return static_cast<size_t>(static_cast<const char *>(end) - text);
}

size_t RequireTextUpTo(ParserCursor *cursor, const char *text, size_t limit) {
    if (limit == 0)
        return 0;
    size_t owned = OwnedBytesFrom(text, false);
    // With limit 10 and 4 bytes owned, only 4 are searched: a NUL at offset 2 gives 2, none is an
    // error.
    size_t reach = owned < limit ? owned : limit;
    const void *end = reach > 0 ? std::memchr(text, '\0', reach) : nullptr;
    if (end != nullptr)
        return static_cast<size_t>(static_cast<const char *>(end) - text);
    if (owned < limit)
        ErrorAtCursor(cursor, "invalid memory access");
    // All limit characters are owned, so no NUL is needed.
    return limit;
}
