// Formatted input over interpreted arguments: up to ten pointer arguments are checked and
// collected, the format is copied with its length modifiers set to the widths of the program's
// own objects (its int and long are 32 bits, its float and double one 8-byte double), and the
// host's sscanf or fscanf does the reading. A format that would store through more pointers than
// the call gives is reported, so the host never stores through an empty slot. Each destination
// must be owned memory for as many bytes as its conversion stores (checked_arguments.h,
// "invalid memory access"); a "%s" or "%[" without a width is given the destination's owned
// size as its width and the host's "m" flag, so that the host's buffer grows only with what it
// reads, and is reported when it reaches that width. A source text that a destination overlaps
// is read from a copy, as it was when the call began. The block of an allocating conversion
// ("%ms", "%mc", "%m[") is registered as one of the program's malloc blocks before its pointer
// is stored. The engine does not match the conversions against what the pointers point at.
// Tested by tests/programs/stdio/sscanf.c, scanf_*.c and tests/unit/format_test.cpp.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include "core/data_access.h"
#include "core/memory_check.h"
#include "core/report.h"
#include "library/checked_arguments.h"
#include "library/format.h"

namespace {

enum class ScanClass { Unknown, Integer, Floating, Text, Pointer };

ScanClass ClassifyScanLetter(char letter) {
    switch (letter) {
    case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'n':
        return ScanClass::Integer;
#ifndef TARVO_INTEGER_ONLY
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
        return ScanClass::Floating;
#endif
    case 's': case 'c': case '[':
        return ScanClass::Text;
    case 'p':
        return ScanClass::Pointer;
    default:
        return ScanClass::Unknown;
    }
}

// What a storing conversion writes through its pointer: Bytes, or, for a text conversion
// without a width, as much as the input gives (Unbounded). An allocating one ("m") stores the
// pointer to a block of the host's with AllocatedChars characters ("%mc"), or a text and its
// NUL (0).
struct ScanNeed {
    size_t Bytes = 0;
    bool Unbounded = false;
    bool Allocating = false;
    size_t AllocatedChars = 0;
};

// The storing conversions of a format, in argument order, and the width given to each
// unbounded one (0 until the destination is known).
struct ScanNeeds {
    ScanNeed Need[SCANF_MAX_ARGUMENTS];
    size_t Width[SCANF_MAX_ARGUMENTS] = {};
};

// The normalised format being written; with no buffer it only measures.
struct FormatCopy {
    char *Out;
    int Length = 0;  // bytes produced, the terminator included

    void Put(const char *from, long count) {
        Length += static_cast<int>(count);
        if (Out == nullptr)
            return;
        std::memcpy(Out, from, static_cast<size_t>(count));
        Out += count;
    }
};

const char *SkipDigits(const char *at) {
    while (*at >= '0' && *at <= '9')
        at++;
    return at;
}

// length: "hh" | "h" | "ll" | "l" | "L" | "j" | "z" | "t"
const char *SkipLengthModifier(const char *at) {
    if ((*at == 'h' || *at == 'l') && at[1] == *at)
        return at + 2;
    if (*at != '\0' && std::strchr("hlLjzt", *at) != nullptr)
        return at + 1;
    return at;
}

// scanset: "[" [ "^" ] [ "]" ] { character other than "]" } "]"; null when it never closes.
const char *ScansetEnd(const char *open) {
    const char *at = open + 1;
    if (*at == '^')
        at++;
    if (*at == ']')
        at++;
    while (*at != '\0' && *at != ']')
        at++;
    return *at == ']' ? at + 1 : nullptr;
}

// The modifier the host is given: "h"/"hh" of an integer conversion keep the short widths; a
// floating conversion always gets "l", since the program's float and double are both the 8-byte
// double; every other modifier would make the host store a wider object (an 8-byte long, wide
// characters) and is dropped.
int KeptModifierLength(ScanClass letterClass, const char *modifier, const char *letter, const char **keptText) {
    *keptText = modifier;
    if (letterClass == ScanClass::Floating) {
        *keptText = "l";
        return 1;
    }
    if (letterClass == ScanClass::Integer && *modifier == 'h')
        return static_cast<int>(letter - modifier);
    return 0;
}

// The bytes a conversion stores: the object of its class and modifier, width characters of a
// "%c" (one without a width), width characters and a NUL of "%s" and "%[", a pointer for "m".
ScanNeed NeedOf(ScanClass letterClass, char letter, const char *modifier, size_t width, bool allocating) {
    ScanNeed need;
    need.Allocating = allocating;
    if (allocating && letter == 'c')
        need.AllocatedChars = width > 0 ? width : 1;
    if (allocating || letterClass == ScanClass::Pointer)
        need.Bytes = sizeof(void *);
    else if (letterClass == ScanClass::Floating)
        need.Bytes = sizeof(double);
    else if (letterClass == ScanClass::Integer)
        need.Bytes = modifier[0] != 'h' ? sizeof(int32_t) : modifier[1] == 'h' ? 1 : 2;
    else if (letter == 'c')
        need.Bytes = width > 0 ? width : 1;
    else if (width > 0)
        need.Bytes = width + 1;
    else
        need.Unbounded = true;
    return need;
}

// The width digits, saturating (they only size a requirement).
size_t WidthOf(const char *digits, const char *end) {
    size_t width = 0;
    for (; digits < end; digits++)
        width = width > SIZE_MAX / 20 ? SIZE_MAX / 2 : width * 10 + static_cast<size_t>(*digits - '0');
    return width;
}

// scan-conversion: "%" "%" | "%" [ "*" ] digit* [ "m" ] [ length ] ( letter | scanset )
// Copies one conversion, normalised, and returns the position behind it; null when the engine
// does not know it (the copy then ends there, where the host would stop matching anyway). An
// unbounded text conversion that stores is given the width hostWidth, when it is not 0, and "m".
const char *CopyScanConversion(const char *start, FormatCopy *copy, bool *assigns, ScanNeed *need,
                               size_t hostWidth) {
    const char *at = start + 1;
    *assigns = false;
    if (*at == '%') {
        copy->Put(start, 2);
        return at + 1;
    }
    bool suppressed = *at == '*';
    if (suppressed)
        at++;
    const char *digits = at;
    at = SkipDigits(at);
    const char *digitsEnd = at;
    // "m" makes the host allocate and store a pointer; it belongs to the text conversions only.
    bool allocating = *at == 'm';
    if (allocating)
        at++;
    const char *modifier = at;
    const char *letter = SkipLengthModifier(at);
    ScanClass letterClass = ClassifyScanLetter(*letter);
    if (letterClass == ScanClass::Unknown || (allocating && letterClass != ScanClass::Text))
        return nullptr;
    const char *end = *letter == '[' ? ScansetEnd(letter) : letter + 1;
    if (end == nullptr)
        return nullptr;
    const char *keptText;
    int keptLength = KeptModifierLength(letterClass, modifier, letter, &keptText);
    *need = NeedOf(letterClass, *letter, modifier, WidthOf(digits, digitsEnd), allocating);
    if (need->Unbounded && hostWidth != 0 && !suppressed) {
        std::string widthText = std::to_string(hostWidth) + "m";
        copy->Put(start, digits - start);
        copy->Put(widthText.data(), static_cast<long>(widthText.size()));
    } else {
        copy->Put(start, modifier - start);
    }
    copy->Put(keptText, keptLength);
    copy->Put(letter, end - letter);
    *assigns = !suppressed;
    return end;
}

// Writes the normalised format into out (when it is not null), sets its size (terminator
// included), records what the first storing conversions need and returns how many
// conversions of it store through an argument.
int NormaliseScanFormat(const char *format, char *out, int *size, ScanNeeds *needs) {
    FormatCopy copy{out};
    int storing = 0;
    for (const char *at = format; *at != '\0';) {
        if (*at != '%') {
            copy.Put(at++, 1);
            continue;
        }
        bool assigns;
        ScanNeed need;
        bool known = storing < SCANF_MAX_ARGUMENTS;
        const char *next = CopyScanConversion(at, &copy, &assigns, &need, known ? needs->Width[storing] : 0);
        if (next == nullptr)
            break;
        if (assigns && known)
            needs->Need[storing] = need;
        storing += assigns ? 1 : 0;
        at = next;
    }
    copy.Put("", 1);
    *size = copy.Length;
    return storing;
}

// The address an argument designates: a pointer's value or an array's elements.
void *ArgumentAddress(ParserCursor *cursor, ValueCell *argument, int number) {
    TypeKind kind = argument->Type->Kind;
    if (kind == KindPointer)
        return LoadPointer(argument->Data);
    if (kind == KindArray)
        return argument->Data;
    ErrorAtCursor(cursor, "non-pointer argument to scanf() - argument %d after format", number);
}

// Where the host stores for the program: the pointers of allocating conversions and the texts
// of unbounded ones, in buffers the host made ("m"), into host slots. The texts are given back
// whatever way the call ends.
struct HostDestinations {
    void *Slots[SCANF_MAX_ARGUMENTS] = {};
    char *Allocated[SCANF_MAX_ARGUMENTS] = {};
    char *Texts[SCANF_MAX_ARGUMENTS] = {};
    ~HostDestinations() {
        for (char *text : Texts)
            std::free(text);
    }
};

// Fixed-size destinations must be owned as far as they are stored; an unbounded text is read
// by the host into a buffer of its own, at most the destination's owned size. An allocating
// conversion's pointer reaches the program only once its block is registered.
void PrepareDestinations(ParserCursor *cursor, int storing, void **slots, ScanNeeds *needs, HostDestinations *host) {
    for (int index = 0; index < storing; index++) {
        const ScanNeed &need = needs->Need[index];
        host->Slots[index] = slots[index];
        if (!need.Unbounded) {
            RequireOwned(cursor, slots[index], need.Bytes, true);
            if (need.Allocating)
                host->Slots[index] = &host->Allocated[index];
            continue;
        }
        size_t owned = std::min<size_t>(RequireWritableBytes(cursor, slots[index]), INT32_MAX - 1);
        needs->Width[index] = owned;
        host->Slots[index] = &host->Texts[index];
    }
}

// Whether the host stores straight into the bytes (the source text of sscanf that a destination
// overlaps is read from a copy).
bool StoresInto(int storing, void *const *hostSlots, const ScanNeeds &needs, const void *bytes, size_t size) {
    for (int index = 0; index < storing; index++)
        if (!needs.Need[index].Unbounded && Overlaps(hostSlots[index], needs.Need[index].Bytes, bytes, size))
            return true;
    return false;
}

// An allocated block becomes one of the program's malloc blocks, then its pointer is stored.
void DeliverAllocated(void *slot, const ScanNeed &need, char *block) {
    if (block == nullptr)
        return;  // the host stopped before this conversion
    size_t size = need.AllocatedChars != 0 ? need.AllocatedChars : std::strlen(block) + 1;
    RegisterHeapBlock(reinterpret_cast<uintptr_t>(block), size);
    StorePointer(slot, block);
}

// Each allocated block goes to its pointer, then each unbounded text the host read to its
// destination (one as long as its width would run past the destination's owned memory with its
// terminator); the blocks come first, so that such a report leaves none of them unregistered.
void DeliverHostResults(ParserCursor *cursor, int storing, void **slots, const ScanNeeds &needs,
                        const HostDestinations &host) {
    for (int index = 0; index < storing; index++)
        if (needs.Need[index].Allocating)
            DeliverAllocated(slots[index], needs.Need[index], host.Allocated[index]);
    for (int index = 0; index < storing; index++) {
        const char *text = host.Texts[index];
        if (!needs.Need[index].Unbounded || text == nullptr)
            continue;  // nothing to deliver, or the host stopped before this conversion
        size_t length = std::strlen(text);
        if (length >= needs.Width[index])
            ErrorAtCursor(cursor, "invalid memory access");
        std::memcpy(slots[index], text, length + 1);
    }
}

}  // namespace

int FormatInput(ParserCursor *cursor, FILE *stream, const char *source, const char *format, VarArgList *args) {
    if (args->ExtraCount > SCANF_MAX_ARGUMENTS)
        ErrorAtCursor(cursor, "too many arguments to scanf() - %d max", SCANF_MAX_ARGUMENTS);
    void *slots[SCANF_MAX_ARGUMENTS] = {};
    ValueCell *cell = *args->FormatSlot;
    for (int number = 1; number <= args->ExtraCount; number++) {
        cell = NextExtraArgument(cell);
        slots[number - 1] = ArgumentAddress(cursor, cell, number);
    }
    if (format == nullptr)
        format = "";
    RequireText(cursor, format);
    int formatSize;
    ScanNeeds needs;
    int storing = NormaliseScanFormat(format, nullptr, &formatSize, &needs);
    if (storing > args->ExtraCount)
        ErrorAtCursor(cursor, "not enough arguments to scanf() - format needs %d", storing);
    if (stream == nullptr && source == nullptr) {
        errno = EBADF;
        return EOF;
    }
    size_t sourceLength = source != nullptr ? RequireText(cursor, source) : 0;
    HostDestinations host;
    PrepareDestinations(cursor, storing, slots, &needs, &host);
    std::string sourceCopy;
    if (source != nullptr && StoresInto(storing, host.Slots, needs, source, sourceLength + 1)) {
        sourceCopy.assign(source, sourceLength);
        source = sourceCopy.c_str();
    }
    NormaliseScanFormat(format, nullptr, &formatSize, &needs);  // measured again with the widths
    auto *hostFormat = static_cast<char *>(PoolGet(cursor, formatSize, false));
    NormaliseScanFormat(format, hostFormat, &formatSize, &needs);
    void **to = host.Slots;
    int assigned = stream != nullptr
        ? std::fscanf(stream, hostFormat, to[0], to[1], to[2], to[3], to[4], to[5], to[6], to[7], to[8], to[9])
        : std::sscanf(source, hostFormat, to[0], to[1], to[2], to[3], to[4], to[5], to[6], to[7], to[8], to[9]);
    StackPop(hostFormat, formatSize);
    DeliverHostResults(cursor, storing, slots, needs, host);
    return assigned;
}
