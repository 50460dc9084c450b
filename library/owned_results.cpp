// The heap handlers of "stdlib.h" and strdup, which register the blocks they hand out
// (owned_results.h). Sizes are the program's ints, zero-extended as the host call would. free and
// realloc take only live blocks from these handlers (or null): anything else, a second free
// included, ends the run with "free of memory not from malloc". Where the host has no memory
// left for the record of a block, the allocation fails as the host's would: null, errno ENOMEM.
// Tested by tests/programs/library/stdlib.c, string.c and tests/programs/robustness.
#include "library/owned_results.h"
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include "core/report.h"

namespace {

size_t SizeArgument(ValueCell *argument) { return ArgUnsigned(argument); }

// Whether the block to come can be registered; else the call's result is null.
bool RecordReady(ValueCell *result) {
    if (HeapBlockRecordReady())
        return true;
    errno = ENOMEM;
    ResultPointer(result, nullptr);
    return false;
}

void *Registered(void *block, size_t size) {
    RegisterHeapBlock(reinterpret_cast<uintptr_t>(block), size);
    return block;
}

// Takes a block that the program hands back out of the owned memory.
void TakeBack(ParserCursor *cursor, uintptr_t address) {
    if (address != 0 && !ForgetHeapBlock(address))
        ErrorAtCursor(cursor, "free of memory not from malloc");
}

}  // namespace

void ProgramMalloc(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    if (!RecordReady(result))
        return;
    size_t size = SizeArgument(args[0]);
    ResultPointer(result, Registered(std::malloc(size), size));
}

void ProgramCalloc(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    if (!RecordReady(result))
        return;
    size_t count = SizeArgument(args[0]), size = SizeArgument(args[1]);
    ResultPointer(result, Registered(std::calloc(count, size), count * size));
}

// The old block stays the program's when the host cannot supply the new one.
void ProgramRealloc(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    if (!RecordReady(result))
        return;
    void *old = ArgPointer(args[0]);
    auto oldAddress = reinterpret_cast<uintptr_t>(old);
    size_t oldSize = OwnedBytesFrom(old, false);
    TakeBack(cursor, oldAddress);
    size_t size = SizeArgument(args[1]);
    void *block = std::realloc(old, size);
    if (block == nullptr && size != 0)
        RegisterHeapBlock(oldAddress, oldSize);
    ResultPointer(result, Registered(block, size));
}

void ProgramFree(ParserCursor *cursor, ValueCell *, ValueCell **args, int) {
    void *block = ArgPointer(args[0]);
    TakeBack(cursor, reinterpret_cast<uintptr_t>(block));
    std::free(block);
}

void ProgramStrdup(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    if (!RecordReady(result))
        return;
    char *copy = strdup(ArgText(args[0]));
    ResultPointer(result, Registered(copy, copy != nullptr ? std::strlen(copy) + 1 : 0));
}
