// Formatted output over interpreted arguments. The format is walked character by character;
// each conversion is collected into a chunk of at most 80 characters, classified by its letter
// and handed to the host formatter with exactly one value of its class's type. The host never
// sees a chunk that would make it read another value or one of another width: a "*" is replaced
// by the number taken from the program's argument, length modifiers are reduced to what the
// value passed has, and a chunk that is not one well-formed conversion writes "XXX" in its
// place. The memory the host reaches for the program is checked first: a "%s" text must end
// (or reach its precision) inside owned memory, a "%n" target must be an owned int, and
// sprintf's buffer holds as much as the program owns there (checked_arguments.h, "invalid
// memory access"). A format or "%s" text that overlaps the part of the buffer still to be
// written is read from a copy, never by the host while it writes there: the format as it was
// when the call began, a text as it is when its conversion is reached. Host output errors are
// not checked.
// Tested by tests/programs/stdio/printf_*.c, snprintf.c and tests/unit/format_test.cpp.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include "core/data_access.h"
#include "core/memory_check.h"
#include "core/report.h"
#include "expression/values.h"
#include "library/checked_arguments.h"
#include "library/format.h"

namespace {

// Written in place of a conversion that has no usable argument.
const char MissingArgumentText[] = "XXX";

enum class ConversionClass { None, Integer, Floating, String, Pointer, Percent, ErrorText, Count, Unfinished, Overlong };

ConversionClass Classify(char letter) {
    switch (letter) {
    case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
        return ConversionClass::Integer;
#ifndef TARVO_INTEGER_ONLY
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
        return ConversionClass::Floating;
#endif
    case 's': return ConversionClass::String;
    case 'p': return ConversionClass::Pointer;
    case '%': return ConversionClass::Percent;
    case 'm': return ConversionClass::ErrorText;
    case 'n': return ConversionClass::Count;
    default: return ConversionClass::None;
    }
}

// The extra arguments, taken one after another in call order.
struct ArgumentWalk {
    ValueCell *Current;  // the format's cell until the first argument is taken
    int Used;
    int ExtraCount;
    ParserCursor *Cursor;  // where a memory fault is reported
};

// The next extra argument, or null when the call wrote no more.
ValueCell *TakeArgument(ArgumentWalk *walk) {
    if (walk->Used >= walk->ExtraCount)
        return nullptr;
    walk->Current = NextExtraArgument(walk->Current);
    walk->Used++;
    return walk->Current;
}

// conversion: "%" { character that does not classify } classifying-character
// At most 80 characters are collected; the walk goes on behind the last one. A format that
// ends inside a conversion leaves it Unfinished, and the walk stops at the terminating NUL.
const char *CollectConversion(const char *at, char *chunk, ConversionClass *found) {
    int length = 0;
    chunk[length++] = *at++;
    *found = ConversionClass::Overlong;
    while (length < CONVERSION_CHUNK_LIMIT) {
        if (*at == '\0') {
            *found = ConversionClass::Unfinished;
            break;
        }
        char letter = *at++;
        chunk[length++] = letter;
        ConversionClass letterClass = Classify(letter);
        if (letterClass != ConversionClass::None) {
            *found = letterClass;
            break;
        }
    }
    chunk[length] = '\0';
    return at;
}

// A collected chunk's parts, as offsets into the chunk.
struct ConversionSpec {
    int FlagsEnd;               // the flags run from offset 1 to here
    bool WidthFromArgument;     // "*"
    int WidthBegin, WidthEnd;   // the width digits
    bool HasPrecision;
    bool PrecisionFromArgument; // ".*"
    int PrecisionBegin, PrecisionEnd;  // the precision digits behind "."
    int KeptModifierBegin, KeptModifierEnd;  // "h" or "hh" of an integer conversion
    int LetterAt;
};

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

int SkipDigits(const char *chunk, int at) {
    while (IsDigit(chunk[at]))
        at++;
    return at;
}

// length: "hh" | "h" | "ll" | "l" | "L" | "j" | "z" | "t"
int SkipLengthModifier(const char *chunk, int at) {
    char first = chunk[at];
    if ((first == 'h' || first == 'l') && chunk[at + 1] == first)
        return at + 2;
    if (first != '\0' && std::strchr("hlLjzt", first) != nullptr)
        return at + 1;
    return at;
}

// well-formed conversion: "%" { "-" | "+" | " " | "#" | "0" } ( digit* | "*" ) [ "." ( digit* | "*" ) ]
//                  [ length ] letter
// False when the chunk is anything else (a positional "$", a stray letter, a second "%").
bool ParseConversion(const char *chunk, ConversionSpec *parsed) {
    int at = 1;
    while (chunk[at] != '\0' && std::strchr("-+ #0", chunk[at]) != nullptr)
        at++;
    parsed->FlagsEnd = at;
    parsed->WidthFromArgument = chunk[at] == '*';
    parsed->WidthBegin = at;
    at = parsed->WidthFromArgument ? at + 1 : SkipDigits(chunk, at);
    parsed->WidthEnd = at;
    parsed->HasPrecision = chunk[at] == '.';
    parsed->PrecisionFromArgument = false;
    parsed->PrecisionBegin = parsed->PrecisionEnd = at;
    if (parsed->HasPrecision) {
        at++;
        parsed->PrecisionFromArgument = chunk[at] == '*';
        parsed->PrecisionBegin = at;
        at = parsed->PrecisionFromArgument ? at + 1 : SkipDigits(chunk, at);
        parsed->PrecisionEnd = at;
    }
    int modifierBegin = at;
    at = SkipLengthModifier(chunk, at);
    parsed->LetterAt = at;
    // "h" and "hh" convert the int the host reads; every other modifier would make it read a
    // wider value than the one passed.
    bool keepsModifier = chunk[modifierBegin] == 'h' && std::strchr("diouxX", chunk[at]) != nullptr;
    parsed->KeptModifierBegin = modifierBegin;
    parsed->KeptModifierEnd = keepsModifier ? at : modifierBegin;
    return chunk[at] != '\0' && chunk[at + 1] == '\0';
}

// The chunk as the host sees it: "*" replaced by the argument's number, modifiers reduced.
struct HostChunk {
    char Text[CONVERSION_CHUNK_SIZE + 24];  // room for two numbers in place of two "*"
    int Length = 0;

    void Append(const char *from, int count) {
        std::memcpy(Text + Length, from, static_cast<size_t>(count));
        Length += count;
        Text[Length] = '\0';
    }
    void AppendNumber(int value) {
        Length += std::snprintf(Text + Length, sizeof Text - static_cast<size_t>(Length), "%d", value);
    }
};

// A negative width from "*" turns into the "-" flag, as in C; a negative precision from "*"
// counts as no precision.
void BuildHostChunk(const char *chunk, const ConversionSpec &parsed, const int *starValues, HostChunk *host) {
    int star = 0;
    host->Append(chunk, parsed.FlagsEnd);
    if (parsed.WidthFromArgument)
        host->AppendNumber(starValues[star++]);
    else
        host->Append(chunk + parsed.WidthBegin, parsed.WidthEnd - parsed.WidthBegin);
    if (parsed.PrecisionFromArgument) {
        int precision = starValues[star];
        if (precision >= 0) {
            host->Append(".", 1);
            host->AppendNumber(precision);
        }
    } else if (parsed.HasPrecision) {
        host->Append(chunk + parsed.PrecisionBegin - 1, parsed.PrecisionEnd - parsed.PrecisionBegin + 1);
    }
    host->Append(chunk + parsed.KeptModifierBegin, parsed.KeptModifierEnd - parsed.KeptModifierBegin);
    host->Append(chunk + parsed.LetterAt, 1);
}

// Whether the bytes overlap the part of a buffer the output is still to fill.
bool OverlapsSpaceLeft(const OutputSink &sink, const void *bytes, size_t size) {
    return sink.Stream == nullptr && sink.SpaceLeft > 0 &&
           Overlaps(sink.Position, static_cast<size_t>(sink.SpaceLeft), bytes, size);
}

// The copy of a "%s" text that overlaps the buffer being written (one conversion at a time),
// kept between calls so that the common case constructs nothing.
std::string OverlapCopy;

// The precision digits of a chunk, saturating rather than overflowing.
int PrecisionDigits(const char *chunk, const ConversionSpec &parsed) {
    int precision = 0;
    for (int at = parsed.PrecisionBegin; at < parsed.PrecisionEnd; at++)
        precision = precision > (INT32_MAX - 9) / 10 ? INT32_MAX : precision * 10 + (chunk[at] - '0');
    return precision;
}

// "%s" reads its text up to the NUL, or at most as many characters as a precision says: that
// part must be owned. A null pointer reads nothing (the host writes "(null)"), and a value of
// another type is not handed to the host. A text that overlaps the space the output is still
// to fill is copied into OverlapCopy, and the copy is given back to be handed over; else null.
char *CheckTextArgument(ParserCursor *cursor, const char *chunk, const ConversionSpec &parsed, const int *starValues,
                        ValueCell *value, const OutputSink &sink) {
    const char *text = nullptr;
    if (value->Type->Kind == KindPointer)
        text = reinterpret_cast<const char *>(LoadPointer(value->Data));
    else if (value->Type->Kind == KindArray)
        text = reinterpret_cast<const char *>(value->Data);
    if (text == nullptr)
        return nullptr;
    int precision = -1;
    if (parsed.PrecisionFromArgument)
        precision = starValues[parsed.WidthFromArgument ? 1 : 0];
    else if (parsed.HasPrecision)
        precision = PrecisionDigits(chunk, parsed);
    size_t length =
        precision < 0 ? RequireText(cursor, text) : RequireTextUpTo(cursor, text, static_cast<size_t>(precision));
    if (!OverlapsSpaceLeft(sink, text, length + 1))
        return nullptr;
    OverlapCopy.assign(text, length);
    return OverlapCopy.data();
}

// Hands the value to the host if its class accepts the value's type, else writes "XXX"; a
// "%s" hands the copy of its text instead when there is one.
void PassValue(const char *hostChunk, ConversionClass valueClass, ValueCell *value, char *textCopy, OutputSink *sink) {
    TypeKind kind = value->Type->Kind;
    switch (valueClass) {
    case ConversionClass::Integer:
        if (IsNumericKind(kind))
            return SinkFormatInt(sink, hostChunk, static_cast<int32_t>(ReadUnsigned(value)));
        break;
#ifndef TARVO_INTEGER_ONLY
    case ConversionClass::Floating:
        if (IsNumericKind(kind))
            return SinkFormatDouble(sink, hostChunk, ReadDouble(value));
        break;
#endif
    case ConversionClass::String: {
        bool charArray = kind == KindArray && value->Type->Parent->Kind == KindChar;
        if (textCopy != nullptr && (kind == KindPointer || charArray))
            return SinkFormatPointer(sink, hostChunk, textCopy);
        if (kind == KindPointer)
            return SinkFormatPointer(sink, hostChunk, LoadPointer(value->Data));
        if (charArray)
            return SinkFormatPointer(sink, hostChunk, value->Data);
        break;
    }
    case ConversionClass::Pointer:
        if (kind == KindPointer)
            return SinkFormatPointer(sink, hostChunk, LoadPointer(value->Data));
        if (kind == KindArray)
            return SinkFormatPointer(sink, hostChunk, value->Data);
        break;
    default:
        break;
    }
    SinkPutText(MissingArgumentText, sink);
}

// A conversion of the integer, floating, string or pointer class: its "*" arguments first, then
// its value, each taken while the call has arguments left.
void WriteValueConversion(const char *chunk, ConversionClass valueClass, ArgumentWalk *walk, OutputSink *sink) {
    ConversionSpec parsed;
    if (!ParseConversion(chunk, &parsed)) {
        TakeArgument(walk);
        SinkPutText(MissingArgumentText, sink);
        return;
    }
    int starValues[2] = {0, 0};
    int starCount = int(parsed.WidthFromArgument) + int(parsed.PrecisionFromArgument);
    bool usable = true;
    for (int star = 0; star < starCount; star++) {
        ValueCell *argument = TakeArgument(walk);
        if (argument == nullptr)
            return SinkPutText(MissingArgumentText, sink);
        usable = usable && IsNumericKind(argument->Type->Kind);
        if (usable)
            starValues[star] = ReadInteger(argument);
    }
    ValueCell *value = TakeArgument(walk);
    if (value == nullptr || !usable)
        return SinkPutText(MissingArgumentText, sink);
    char *textCopy = nullptr;
    if (valueClass == ConversionClass::String)
        textCopy = CheckTextArgument(walk->Cursor, chunk, parsed, starValues, value, *sink);
    HostChunk host;
    BuildHostChunk(chunk, parsed, starValues, &host);
    PassValue(host.Text, valueClass, value, textCopy, sink);
}

// "%n": the count so far goes into the int the argument designates (a pointer to int, or the
// first element of an int array); anything else, or no argument left, stores nothing.
void StoreCount(ArgumentWalk *walk, const OutputSink &sink) {
    ValueCell *argument = TakeArgument(walk);
    if (argument == nullptr)
        return;
    TypeDesc *type = argument->Type;
    unsigned char *target = nullptr;
    if (type->Kind == KindPointer && type->Parent->Kind == KindInt)
        target = LoadPointer(argument->Data);
    else if (type->Kind == KindArray && type->Parent->Kind == KindInt)
        target = argument->Data;
    if (target != nullptr) {
        RequireOwned(walk->Cursor, target, sizeof(int32_t), true);
        StoreInt(target, sink.Count);
    }
}

void WriteConversion(const char *chunk, ConversionClass found, ArgumentWalk *walk, OutputSink *sink,
                     int errorNumber) {
    switch (found) {
    case ConversionClass::Percent:
        return SinkPutChar('%', sink);
    case ConversionClass::ErrorText:
        return SinkPutText(std::strerror(errorNumber), sink);
    case ConversionClass::Count:
        return StoreCount(walk, *sink);
    case ConversionClass::Overlong:
        // Nothing is written for it, but it uses up one argument.
        if (TakeArgument(walk) == nullptr)
            SinkPutText(MissingArgumentText, sink);
        return;
    case ConversionClass::Integer:
    case ConversionClass::Floating:
    case ConversionClass::String:
    case ConversionClass::Pointer:
        return WriteValueConversion(chunk, found, walk, sink);
    case ConversionClass::Unfinished:
    case ConversionClass::None:
        return;
    }
}

template <class Value>
void SinkFormatValue(OutputSink *sink, const char *chunk, Value value) {
    int produced;
    if (sink->Stream != nullptr) {
        produced = std::fprintf(sink->Stream, chunk, value);
    } else if (sink->SpaceLeft < 0) {
        produced = std::sprintf(sink->Position, chunk, value);
        if (produced > 0)
            sink->Position += produced;
    } else {
        // The host stores at most SpaceLeft - 1 characters and a NUL.
        produced = std::snprintf(sink->Position, static_cast<size_t>(sink->SpaceLeft), chunk, value);
        if (sink->OverflowReport != nullptr && produced >= sink->SpaceLeft)
            ErrorAtCursor(sink->OverflowReport, "invalid memory access");
        int stored = std::clamp(produced, 0, std::max(sink->SpaceLeft - 1, 0));
        if (stored > 0) {
            sink->Position += stored;
            sink->SpaceLeft -= stored;
        }
    }
    // A host failure (a negative result) counts as nothing written.
    if (produced > 0)
        sink->Count = WrapAdd(sink->Count, produced);
}

}  // namespace

void SinkPutChar(int ch, OutputSink *sink) {
    if (sink->Stream != nullptr) {
        std::putc(ch, sink->Stream);
        sink->Count = WrapAdd(sink->Count, 1);
        return;
    }
    // A bounded buffer keeps its last byte for the terminating NUL.
    if (sink->SpaceLeft == 0 || sink->SpaceLeft == 1) {
        if (sink->OverflowReport != nullptr)
            ErrorAtCursor(sink->OverflowReport, "invalid memory access");
        return;
    }
    *sink->Position++ = static_cast<char>(ch);
    if (sink->SpaceLeft > 0)
        sink->SpaceLeft--;
    sink->Count = WrapAdd(sink->Count, 1);
}

void SinkPutText(const char *text, OutputSink *sink) {
    if (sink->Stream != nullptr) {
        std::fputs(text, sink->Stream);
        sink->Count = WrapAdd(sink->Count, static_cast<int32_t>(std::strlen(text)));
        return;
    }
    for (; *text != '\0'; text++)
        SinkPutChar(static_cast<unsigned char>(*text), sink);
}

// The unsigned conversions read an unsigned int, so they are given one.
void SinkFormatInt(OutputSink *sink, const char *chunk, int value) {
    char letter = chunk[std::strlen(chunk) - 1];
    if (std::strchr("ouxX", letter) != nullptr)
        SinkFormatValue(sink, chunk, static_cast<unsigned>(value));
    else
        SinkFormatValue(sink, chunk, value);
}

#ifndef TARVO_INTEGER_ONLY
void SinkFormatDouble(OutputSink *sink, const char *chunk, double value) { SinkFormatValue(sink, chunk, value); }
#endif

void SinkFormatPointer(OutputSink *sink, const char *chunk, void *value) { SinkFormatValue(sink, chunk, value); }

namespace {

// The buffer of sprintf (bufferSize negative) holds what the program owns at it; snprintf's
// must be owned for the size it is given.
void BindBuffer(ParserCursor *cursor, char *buffer, int bufferSize, OutputSink *sink) {
    if (buffer == nullptr) {
        sink->SpaceLeft = 0;
    } else if (bufferSize >= 0) {
        RequireOwned(cursor, buffer, static_cast<size_t>(bufferSize), true);
    } else {
        size_t owned = RequireWritableBytes(cursor, buffer);
        sink->SpaceLeft = static_cast<int>(std::min<size_t>(owned, INT32_MAX));
        sink->OverflowReport = cursor;
    }
}

}  // namespace

int FormatOutput(ParserCursor *cursor, FILE *stream, char *buffer, int bufferSize, const char *format,
                 VarArgList *args) {
    // "%m" tells the errno of the call, not one that the host's own output calls left behind.
    int errorNumber = errno;
    size_t formatLength = format != nullptr ? RequireText(cursor, format) : 0;
    OutputSink sink{stream, buffer, bufferSize, 0};
    if (stream == nullptr)
        BindBuffer(cursor, buffer, bufferSize, &sink);
    // A format inside the buffer is read as it was when the call began.
    std::optional<std::string> formatCopy;
    if (format != nullptr && OverlapsSpaceLeft(sink, format, formatLength + 1))
        format = formatCopy.emplace(format, formatLength).c_str();
    ArgumentWalk walk{*args->FormatSlot, 0, args->ExtraCount, cursor};
    for (const char *at = format != nullptr ? format : ""; *at != '\0';) {
        if (*at != '%') {
            SinkPutChar(static_cast<unsigned char>(*at++), &sink);
            continue;
        }
        char chunk[CONVERSION_CHUNK_SIZE];
        ConversionClass found;
        at = CollectConversion(at, chunk, &found);
        WriteConversion(chunk, found, &walk, &sink, errorNumber);
    }
    if (sink.Stream == nullptr && sink.SpaceLeft != 0)
        *sink.Position = '\0';
    return sink.Count;
}
