// The interpreter stack (one block taken at start-up, used last-in-first-out with frame marks)
// and the heap (the host allocator, zero-filled). Tested in tests/unit/pool_test.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "core/internal_check.h"

// Stack sizes round up to the host word, so every stack address is word-aligned.
constexpr int STACK_GRANULE = sizeof(void *);
constexpr int RoundToGranule(int size) { return (size + STACK_GRANULE - 1) & ~(STACK_GRANULE - 1); }

struct PoolState {
    unsigned char *PoolBase;      // the block from the host, kept to give it back
    unsigned char *HeapStackTop;  // next free byte; always granule-aligned
    unsigned char *PoolLimit;     // highest top an allocation may reach; one word stays for a mark
    unsigned char *FrameMark;     // newest frame mark; its word links to the previous mark
};
extern PoolState Pool;

// Returns false when the host cannot supply the block (nothing is set up then).
bool PoolInit(int poolSize);
void PoolCleanup();

// The stack's shadow map, one byte per stack granule: how many of the granule's leading bytes
// are value data the program may reach through a pointer (0 for none, STACK_GRANULE for all);
// value data starts on a granule, so only its last granule is partly owned. core/memory_check.h
// checks accesses against it. Made by PoolInit, with a word of slack at the end.
extern unsigned char *StackShadow;
extern unsigned char *StackShadowBase;  // the first granule-aligned address of the pool

inline size_t ShadowIndex(const void *address) {
    return static_cast<size_t>(static_cast<const unsigned char *>(address) - StackShadowBase) / STACK_GRANULE;
}

// Fresh stack space holds no data until a value cell claims it. The common small cases clear
// one word of the shadow, or two that overlap (a call's first block): granules past the new
// stack top hold nothing that counts.
inline void StackSpaceFresh(void *address, int size) {
    unsigned char *shadow = StackShadow + ShadowIndex(address);
    auto granules = static_cast<size_t>(RoundToGranule(size) / STACK_GRANULE);
    constexpr uint64_t none = 0;
    if (granules <= sizeof none) {
        std::memcpy(shadow, &none, sizeof none);
    } else if (granules <= 2 * sizeof none) {
        std::memcpy(shadow, &none, sizeof none);
        std::memcpy(shadow + granules - sizeof none, &none, sizeof none);
    } else {
        std::memset(shadow, 0, granules);
    }
}

// Whether size bytes of stack space fit (a frame mark may stand in the reserved word above the
// limit).
inline bool StackHasRoom(int size) {
    // One signed compare: a top above the limit (a mark in the reserved word) leaves less than 0.
    return size >= 0 && RoundToGranule(size) <= Pool.PoolLimit - Pool.HeapStackTop;
}

// StackHasRoom for a size already rounded to the granule and not negative (a layout's).
inline bool StackHasRoomRounded(int size) { return size <= Pool.PoolLimit - Pool.HeapStackTop; }

// Stack space of a size already rounded to the granule that StackHasRoom said fits, not cleared,
// its shadow left for the caller to write.
inline void *StackTakeBare(int roundedSize) {
    unsigned char *old = Pool.HeapStackTop;
    Pool.HeapStackTop = old + roundedSize;
    return old;
}

// Stack space that StackHasRoom said fits, not cleared.
inline void *StackTake(int size) {
    void *old = StackTakeBare(RoundToGranule(size));
    StackSpaceFresh(old, size);
    return old;
}

// Stack space, not cleared: for callers that write every byte they later read. Null when it
// does not fit.
inline void *StackAllocUncleared(int size) {
    if (!StackHasRoom(size)) [[unlikely]]
        return nullptr;
    return StackTake(size);
}

// Zero-filled stack space, or null when it does not fit.
inline void *StackAlloc(int size) {
    void *memory = StackAllocUncleared(size);
    if (memory != nullptr)
        std::memset(memory, 0, static_cast<size_t>(size));
    return memory;
}

void StackAdvance(int size);

// Releases the newest size bytes, which must begin at address (unless it is null).
inline bool StackPop(void *address, int size) {
    auto rounded = RoundToGranule(size);
    if (size < 0 || rounded > Pool.HeapStackTop - Pool.PoolBase) [[unlikely]]
        return false;
    unsigned char *HeapStackTop = Pool.HeapStackTop -= rounded;
    void *Addr = address;
    INTERNAL_CHECK("heap", Addr == NULL || HeapStackTop == Addr);
    return true;
}

// Makes the word at `word`, stack space already taken, the newest frame mark, linking to the
// previous one. A call takes its mark in one block with what it puts beside it.
inline void StackMarkFrameAt(unsigned char *word) {
    std::memcpy(word, &Pool.FrameMark, sizeof Pool.FrameMark);
    Pool.FrameMark = word;
}

// Pushes a frame mark: a word linking to the previous mark.
inline void StackPushFrame() {
    StackSpaceFresh(Pool.HeapStackTop, STACK_GRANULE);
    StackMarkFrameAt(Pool.HeapStackTop);
    Pool.HeapStackTop += STACK_GRANULE;
}

// Cuts the stack back to the newest frame mark; false when there is none.
inline bool StackPopFrame() {
    unsigned char *previous;
    std::memcpy(&previous, Pool.FrameMark, sizeof previous);
    if (previous == nullptr)
        return false;
    Pool.HeapStackTop = Pool.FrameMark;
    Pool.FrameMark = previous;
    return true;
}

// Cuts the stack back to the frame mark at `mark` and drops the newer marks, which stand above it.
inline void StackPopFramesTo(unsigned char *mark) {
    std::memcpy(&Pool.FrameMark, mark, sizeof Pool.FrameMark);
    Pool.HeapStackTop = mark;
}

void *HeapAlloc(size_t size);
void HeapFree(void *address);
