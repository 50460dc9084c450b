// The interpreter stack (one block taken at start-up, used last-in-first-out with frame marks)
// and the heap (the host allocator, zero-filled). Tested in tests/unit/pool_test.cpp.
#pragma once
#include <cstddef>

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

void *StackAlloc(int size);
void StackAdvance(int size);
bool StackPop(void *address, int size);
void StackPushFrame();
bool StackPopFrame();

void *HeapAlloc(size_t size);
void HeapFree(void *address);
