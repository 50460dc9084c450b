// The memory pool: setting up and releasing the interpreter stack's block (its allocation,
// release and frame marks are in line in pool.h) and the heap (zero-filled host blocks). The
// heap has no structure of its own. Tested in tests/unit/pool_test.cpp.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include "core/data_access.h"
#include "core/internal_check.h"
#include "core/memory_check.h"
#include "core/pool.h"

PoolState Pool;

bool PoolInit(int poolSize) {
    Pool = PoolState{};
    if (poolSize < 2 * STACK_GRANULE)
        return false;
    auto *block = static_cast<unsigned char *>(std::malloc(static_cast<size_t>(poolSize)));
    if (block == nullptr)
        return false;
    Pool.PoolBase = block;
    auto skip = (STACK_GRANULE - reinterpret_cast<uintptr_t>(block) % STACK_GRANULE) % STACK_GRANULE;
    Pool.HeapStackTop = Pool.FrameMark = block + skip;
    StorePointer(Pool.FrameMark, nullptr);
    // One word always stays free above the limit so a frame mark can be pushed.
    uintptr_t end = reinterpret_cast<uintptr_t>(block) + static_cast<uintptr_t>(poolSize);
    end -= end % STACK_GRANULE;
    Pool.PoolLimit = block + (end - reinterpret_cast<uintptr_t>(block)) - STACK_GRANULE;
    if (!StackShadowInit(Pool.HeapStackTop, static_cast<size_t>(poolSize))) {
        PoolCleanup();
        return false;
    }
    return true;
}

void PoolCleanup() {
    MemoryCheckCleanup();
    std::free(Pool.PoolBase);
    Pool = PoolState{};
}

void StackAdvance(int size) {
    StackSpaceFresh(Pool.HeapStackTop, size);
    Pool.HeapStackTop += RoundToGranule(size);
}

void *HeapAlloc(size_t size) { return std::calloc(size == 0 ? 1 : size, 1); }

void HeapFree(void *address) { std::free(address); }
