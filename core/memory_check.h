// The memory-validity check behind every load and store through a pointer or an index of the
// interpreted program: the bytes reached must lie inside memory the program owns, else the run
// ends with "invalid memory access". Owned memory is
//   - on the interpreter stack: the data of value cells (variables, parameters, temporaries)
//     in the live part below the stack top, never the headers, frames, marks and table entries
//     between them, exact to the byte. A shadow map with one byte per stack granule says how
//     many leading bytes of the granule hold data;
//   - elsewhere: registered blocks (global and static variables, host storage defined as
//     variables, strings and records the library hands out, blocks from malloc) and the string
//     literals, which are read-only.
// Library handlers check their pointer arguments through OwnedBytesFrom
// (library/checked_arguments.h). It does not know which object a pointer was made from: a
// pointer that strays from one owned object into another reaches that one. Tested by tests/unit/memory_check_test.cpp
// and tests/programs/robustness.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "core/pool.h"

struct ParserCursor;

// False when the host cannot supply the map.
bool StackShadowInit(unsigned char *base, size_t poolSize);
// Frees the shadow map and forgets every registered block (pool clean-up).
void MemoryCheckCleanup();

// The shadow entries of size data bytes from a granule's start: whole granules, then the part
// of the last one.
inline void ShadowOwned(unsigned char *shadow, int size) {
    auto whole = static_cast<size_t>(size / STACK_GRANULE);
    std::memset(shadow, STACK_GRANULE, whole);
    if (size % STACK_GRANULE != 0)
        shadow[whole] = static_cast<unsigned char>(size % STACK_GRANULE);
}

// The data of a value cell on the stack, which starts on a granule: the program may point into
// its size bytes.
inline void StackDataOwned(void *address, int size) {
    if (size <= 0)
        return;
    unsigned char *shadow = StackShadow + ShadowIndex(address);
    if (size <= STACK_GRANULE)  // a scalar: one store
        *shadow = static_cast<unsigned char>(size);
    else
        ShadowOwned(shadow, size);
}

// A block of at most this many granules may have its shadow written by one copy of a pattern
// (StackShadowPattern).
constexpr int SHADOW_PATTERN_SPAN = 16;
// The least block for it: the pattern's part past a block that ends at the pool's limit falls
// into the map's word of slack.
constexpr int SHADOW_PATTERN_LEAST = SHADOW_PATTERN_SPAN - sizeof(uint64_t);

// The shadow of the block at address, granule by granule: the pattern's entries past the block's
// end fall above the stack top, where nothing counts.
inline void StackShadowPattern(void *address, const unsigned char (&pattern)[SHADOW_PATTERN_SPAN]) {
    std::memcpy(StackShadow + ShadowIndex(address), pattern, SHADOW_PATTERN_SPAN);
}

// Stack blocks moved down by n bytes' worth of content take their shadow along.
inline void StackShadowMoved(void *to, const void *from, size_t size) {
    if (size > 0)
        std::memmove(StackShadow + ShadowIndex(to), StackShadow + ShadowIndex(from),
                     (size + STACK_GRANULE - 1) / STACK_GRANULE);
}

// Blocks outside the stack that the program may reach. Registering a block again at the same
// address replaces it; forgetting an unknown address does nothing. Registering reports "out of
// memory" (without a place) when the host has no memory for the block's record.
void RegisterStorageAt(uintptr_t address, size_t size, bool readOnly);
void ForgetStorageAt(uintptr_t address);
inline void RegisterStorage(const void *address, size_t size, bool readOnly) {
    RegisterStorageAt(reinterpret_cast<uintptr_t>(address), size, readOnly);
}
inline void ForgetStorage(const void *address) { ForgetStorageAt(reinterpret_cast<uintptr_t>(address)); }
// Blocks from the host allocator that the program may free (malloc, calloc, realloc, strdup).
// Asked before the host is asked for the block: false when the host has no memory for its record
// (the program's allocation then fails as the host's would), and after true the next
// registration needs none.
bool HeapBlockRecordReady();
void RegisterHeapBlock(uintptr_t address, size_t size);
// False when the address is not the start of a live heap block (nothing is forgotten then).
bool ForgetHeapBlock(uintptr_t address);
// A NUL-terminated host string handed to the program (getenv, strerror, ...): read-only,
// unless it lies in memory the program owns already.
void RegisterHostString(const char *text);
// Forgets every registered block and frees the program's heap blocks still live: its run is over.
void ForgetAllStorage();

// How an access through a pointer may go on.
enum AccessKind : int {
    AccessReadWrite = 0,
    AccessReadOnly = 1,  // a string literal: it may be read, and its address taken, not written
};

// An owned block outside the stack, as a search found it.
struct FoundBlock {
    uintptr_t Start;
    uintptr_t End;  // one past the last byte
    bool ReadOnly;
};
// The blocks the last two searches found, newest first, so that a loop copying between two
// blocks finds both again without a search; reset whenever the registry changes.
extern FoundBlock LastFound[2];
// The registered block that holds the whole range, if any, searched for in the registry.
const FoundBlock *SearchBlock(uintptr_t start, uintptr_t end);

// One of the last two blocks found that holds the whole range, if any.
inline const FoundBlock *FoundAgain(uintptr_t start, uintptr_t end) {
    for (const FoundBlock &found : LastFound)
        if (start >= found.Start && end <= found.End)
            return &found;
    return nullptr;
}

// Whether the address lies in the stack's pool, where the shadow map says what is owned.
inline bool InStackPool(uintptr_t start) {
    return StackShadow != nullptr && start >= reinterpret_cast<uintptr_t>(StackShadowBase) &&
           start < reinterpret_cast<uintptr_t>(Pool.PoolLimit) + STACK_GRANULE;
}

// Whether the range in the stack's pool lies below the stack top, all of it value data.
bool StackRangeOwned(uintptr_t start, uintptr_t end);

// Whether size bytes from address are owned, and how (*kind); reports nothing. In line: every
// load through a pointer in the shortcut asks, mostly of a block the last search found. Those
// are looked at first: registered blocks are host objects apart from the stack's pool, so a
// range inside one is never stack space.
inline bool ProbeAccess(const void *address, int size, AccessKind *kind) {
    auto start = reinterpret_cast<uintptr_t>(address);
    uintptr_t end = start + static_cast<uintptr_t>(size > 0 ? size : 1);
    if (end < start)
        return false;
    const FoundBlock *block = FoundAgain(start, end);
    if (block == nullptr) {
        if (InStackPool(start)) {
            *kind = AccessReadWrite;
            return StackRangeOwned(start, end);
        }
        block = SearchBlock(start, end);
        if (block == nullptr)
            return false;
    }
    *kind = block->ReadOnly ? AccessReadOnly : AccessReadWrite;
    return true;
}

// Reports "invalid memory access" at the cursor unless size bytes from address are owned.
AccessKind CheckAccess(ParserCursor *cursor, const void *address, int size);
// How many bytes from the address on the program owns without a break (0 for none); only
// writable ones when forWriting. Library handlers check their pointer arguments with it.
size_t OwnedBytesFrom(const void *address, bool forWriting);
// True when the address lies in read-only storage (the slow path of "&").
bool IsReadOnlyStorage(const void *address);
