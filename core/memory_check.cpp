// The memory-validity check (memory_check.h): the stack shadow map and the registry of owned
// blocks outside the stack. A stack access costs two compares and a look at the shadow; any
// other one a search in an ordered map, skipped when one of the last two blocks found holds it
// (memory_check.h looks at those in line) or a cache of the blocks found before does. The registry keeps one record made ahead, so that
// a block the host has just given can be registered without asking the host again.
// Tested by tests/unit/memory_check_test.cpp and tests/programs/robustness.
#include "core/memory_check.h"
#include <cstdlib>
#include <map>
#include <new>
#include "core/report.h"

unsigned char *StackShadow;
unsigned char *StackShadowBase;

namespace {

struct OwnedBlock {
    uintptr_t End;  // one past the last byte
    bool ReadOnly;
    bool HeapBlock;  // from the host allocator: the program frees it
};

// The blocks found before, by the address looked up (16-byte steps), for the accesses that miss
// the last two found: a program's working set of blocks mostly stays in it. Entries of an older
// generation are stale; a block dropped or registered again makes every entry stale at once, a
// new block none (blocks do not overlap).
constexpr size_t FOUND_CACHE_SIZE = 1024;
struct CachedBlock {
    FoundBlock Block;
    uint32_t Generation;
};
CachedBlock FoundCache[FOUND_CACHE_SIZE];
uint32_t FoundGeneration = 1;

CachedBlock &CacheSlotOf(uintptr_t address) { return FoundCache[(address >> 4) & (FOUND_CACHE_SIZE - 1)]; }

void StaleFoundCache() {
    if (++FoundGeneration == 0) {  // after a wrap no entry may look current
        for (CachedBlock &entry : FoundCache)
            entry = CachedBlock{};
        FoundGeneration = 1;
    }
}

void ForgetLastFound() { LastFound[0] = LastFound[1] = FoundBlock{0, 0, false}; }

// Every block found before is forgotten.
void ForgetFound() {
    ForgetLastFound();
    StaleFoundCache();
}

// Owned blocks by their first byte; they do not overlap.
using BlockMap = std::map<uintptr_t, OwnedBlock>;
BlockMap OwnedBlocks;
// A record not in use: made ahead (HeapBlockRecordReady) or kept from a forgotten block.
BlockMap::node_type SpareRecord;

// Enters or replaces the block at start, in the spare record where it is new. Without memory
// for a record the run ends.
void Record(uintptr_t start, OwnedBlock block) {
    auto found = OwnedBlocks.lower_bound(start);
    if (found != OwnedBlocks.end() && found->first == start) {
        found->second = block;
        StaleFoundCache();
    } else {
        if (!HeapBlockRecordReady())
            ErrorAtCursor(nullptr, "out of memory");
        SpareRecord.key() = start;
        SpareRecord.mapped() = block;
        OwnedBlocks.insert(found, std::move(SpareRecord));
    }
    ForgetLastFound();
}

// Takes the block's record out of the registry, kept as the spare where there is none.
void Drop(BlockMap::iterator block) {
    BlockMap::node_type record = OwnedBlocks.extract(block);
    if (SpareRecord.empty())
        SpareRecord = std::move(record);
    ForgetFound();
}

bool InLiveStack(uintptr_t start, uintptr_t end) {
    return start >= reinterpret_cast<uintptr_t>(StackShadowBase) && end <= reinterpret_cast<uintptr_t>(Pool.HeapStackTop);
}

// The registered block that holds the whole range, if any.
const FoundBlock *FindBlock(uintptr_t start, uintptr_t end) {
    const FoundBlock *block = FoundAgain(start, end);
    return block != nullptr ? block : SearchBlock(start, end);
}

}  // namespace

FoundBlock LastFound[2];

bool StackRangeOwned(uintptr_t start, uintptr_t end) {
    if (!InLiveStack(start, end))
        return false;
    size_t first = ShadowIndex(reinterpret_cast<void *>(start));
    size_t last = ShadowIndex(reinterpret_cast<void *>(end - 1));
    for (size_t granule = first; granule < last; granule++)
        if (StackShadow[granule] != STACK_GRANULE)
            return false;
    // The last granule's owned bytes must reach the range's last byte.
    return StackShadow[last] > (end - 1) % STACK_GRANULE;
}

const FoundBlock *SearchBlock(uintptr_t start, uintptr_t end) {
    CachedBlock &slot = CacheSlotOf(start);
    FoundBlock found = slot.Block;
    if (slot.Generation != FoundGeneration || start < found.Start || end > found.End) {
        auto after = OwnedBlocks.upper_bound(start);
        if (after == OwnedBlocks.begin())
            return nullptr;
        auto block = std::prev(after);
        if (end > block->second.End)
            return nullptr;
        found = FoundBlock{block->first, block->second.End, block->second.ReadOnly};
        slot = CachedBlock{found, FoundGeneration};
    }
    LastFound[1] = LastFound[0];
    LastFound[0] = found;
    return &LastFound[0];
}

bool StackShadowInit(unsigned char *base, size_t poolSize) {
    MemoryCheckCleanup();
    StackShadowBase = base;
    StackShadow = static_cast<unsigned char *>(std::calloc(poolSize / STACK_GRANULE + sizeof(uint64_t), 1));
    return StackShadow != nullptr;
}

void MemoryCheckCleanup() {
    std::free(StackShadow);
    StackShadow = nullptr;
    StackShadowBase = nullptr;
    ForgetAllStorage();
    SpareRecord = BlockMap::node_type{};
}

void RegisterStorageAt(uintptr_t start, size_t size, bool readOnly) {
    if (start == 0 || size == 0)
        return;
    Record(start, OwnedBlock{start + size, readOnly, false});
}

bool HeapBlockRecordReady() {
    if (!SpareRecord.empty())
        return true;
    try {
        BlockMap maker;
        maker.emplace(0, OwnedBlock{});
        SpareRecord = maker.extract(maker.begin());
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

void RegisterHeapBlock(uintptr_t address, size_t size) {
    if (address == 0)
        return;
    // A block of 0 bytes owns nothing but can still be freed.
    Record(address, OwnedBlock{address + size, false, true});
}

bool ForgetHeapBlock(uintptr_t address) {
    auto block = OwnedBlocks.find(address);
    if (block == OwnedBlocks.end() || !block->second.HeapBlock)
        return false;
    Drop(block);
    return true;
}

void ForgetStorageAt(uintptr_t address) {
    auto block = OwnedBlocks.find(address);
    if (block != OwnedBlocks.end())
        Drop(block);
}

// A string inside memory the program owns already (a buffer it passed in) stays part of that.
void RegisterHostString(const char *text) {
    auto start = reinterpret_cast<uintptr_t>(text);
    if (text == nullptr || InStackPool(start) || (OwnedBlocks.count(start) == 0 && FindBlock(start, start + 1) != nullptr))
        return;
    RegisterStorage(text, std::strlen(text) + 1, true);
}

void ForgetAllStorage() {
    for (const auto &[start, block] : OwnedBlocks)
        if (block.HeapBlock)
            std::free(reinterpret_cast<void *>(start));
    OwnedBlocks.clear();
    ForgetFound();
}

AccessKind CheckAccess(ParserCursor *cursor, const void *address, int size) {
    AccessKind kind;
    if (!ProbeAccess(address, size, &kind))
        ErrorAtCursor(cursor, "invalid memory access");
    return kind;
}

size_t OwnedBytesFrom(const void *address, bool forWriting) {
    auto start = reinterpret_cast<uintptr_t>(address);
    if (InStackPool(start)) {
        auto top = reinterpret_cast<uintptr_t>(Pool.HeapStackTop);
        // Whole granules, then the owned part of the first one that is not whole.
        uintptr_t granule = start - start % STACK_GRANULE;
        while (granule < top && StackShadow[ShadowIndex(reinterpret_cast<void *>(granule))] == STACK_GRANULE)
            granule += STACK_GRANULE;
        uintptr_t end = granule < top ? granule + StackShadow[ShadowIndex(reinterpret_cast<void *>(granule))] : top;
        return end > start ? static_cast<size_t>(end - start) : 0;
    }
    const FoundBlock *block = start != 0 ? FindBlock(start, start + 1) : nullptr;
    if (block == nullptr || (block->ReadOnly && forWriting))
        return 0;
    return static_cast<size_t>(block->End - start);
}

bool IsReadOnlyStorage(const void *address) {
    auto start = reinterpret_cast<uintptr_t>(address);
    const FoundBlock *block = InStackPool(start) ? nullptr : FindBlock(start, start + 1);
    return block != nullptr && block->ReadOnly;
}
