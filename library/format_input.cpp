// Formatted input over interpreted arguments: up to ten pointer arguments are checked and
// collected, the format is copied with its length modifiers set to the widths of the program's
// own objects (its int and long are 32 bits, its float and double one 8-byte double), and the
// host's sscanf or fscanf does the reading. A format that would store through more pointers than
// the call gives is reported, so the host never stores through an empty slot. The engine does
// not match the conversions against what the pointers point at.
// Tested by tests/programs/stdio/sscanf.c, scanf_*.c and tests/unit/format_test.cpp.
#include <cerrno>
#include <cstring>
#include "core/data_access.h"
#include "driver/errors.h"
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

// scan-conversion: "%" "%" | "%" [ "*" ] digit* [ "m" ] [ length ] ( letter | scanset )
// Copies one conversion, normalised, and returns the position behind it; null when the engine
// does not know it (the copy then ends there, where the host would stop matching anyway).
const char *CopyScanConversion(const char *start, FormatCopy *copy, bool *assigns) {
    const char *at = start + 1;
    *assigns = false;
    if (*at == '%') {
        copy->Put(start, 2);
        return at + 1;
    }
    bool suppressed = *at == '*';
    if (suppressed)
        at++;
    at = SkipDigits(at);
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
    copy->Put(start, modifier - start);
    copy->Put(keptText, keptLength);
    copy->Put(letter, end - letter);
    *assigns = !suppressed;
    return end;
}

// Writes the normalised format into out (when it is not null), sets its size (terminator
// included) and returns how many conversions of it store through an argument.
int NormaliseScanFormat(const char *format, char *out, int *size) {
    FormatCopy copy{out};
    int storing = 0;
    for (const char *at = format; *at != '\0';) {
        if (*at != '%') {
            copy.Put(at++, 1);
            continue;
        }
        bool assigns;
        const char *next = CopyScanConversion(at, &copy, &assigns);
        if (next == nullptr)
            break;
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
    int formatSize;
    int storing = NormaliseScanFormat(format, nullptr, &formatSize);
    if (storing > args->ExtraCount)
        ErrorAtCursor(cursor, "not enough arguments to scanf() - format needs %d", storing);
    if (stream == nullptr && source == nullptr) {
        errno = EBADF;
        return EOF;
    }
    auto *hostFormat = static_cast<char *>(PoolGet(cursor, formatSize, false));
    NormaliseScanFormat(format, hostFormat, &formatSize);
    int assigned = stream != nullptr
        ? std::fscanf(stream, hostFormat, slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6],
                      slots[7], slots[8], slots[9])
        : std::sscanf(source, hostFormat, slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6],
                      slots[7], slots[8], slots[9]);
    StackPop(hostFormat, formatSize);
    return assigned;
}
