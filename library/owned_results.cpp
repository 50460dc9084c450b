// The heap handlers of "stdlib.h" and strdup, which register the blocks they hand out
// (owned_results.h). Sizes are the program's ints, zero-extended as the host call would.
// Tested by tests/programs/library/stdlib.c, string.c and tests/programs/robustness.
#include "library/owned_results.h"
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

size_t SizeArgument(ValueCell *argument) { return ArgUnsigned(argument); }

void *Registered(void *block, size_t size) {
    RegisterStorageAt(reinterpret_cast<uintptr_t>(block), size, false);
    return block;
}

}  // namespace

void ProgramMalloc(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    size_t size = SizeArgument(args[0]);
    ResultPointer(result, Registered(std::malloc(size), size));
}

void ProgramCalloc(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    size_t count = SizeArgument(args[0]), size = SizeArgument(args[1]);
    ResultPointer(result, Registered(std::calloc(count, size), count * size));
}

void ProgramRealloc(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    void *old = ArgPointer(args[0]);
    auto oldAddress = reinterpret_cast<uintptr_t>(old);  // its block may be gone after the call
    size_t size = SizeArgument(args[1]);
    void *block = std::realloc(old, size);
    if (block != nullptr || size == 0)
        ForgetStorageAt(oldAddress);
    ResultPointer(result, Registered(block, size));
}

void ProgramFree(ParserCursor *, ValueCell *, ValueCell **args, int) {
    void *block = ArgPointer(args[0]);
    ForgetStorage(block);
    std::free(block);
}

void ProgramStrdup(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    char *copy = strdup(ArgText(args[0]));
    ResultPointer(result, Registered(copy, copy != nullptr ? std::strlen(copy) + 1 : 0));
}
