// "time.h": times are the program's 32-bit ints and struct tm a 44-byte opaque object whose
// first nine ints are the fields in standard order, so every handler converts between those and
// the host's wider time_t and struct tm, reading and writing only the nine ints of a program's
// object. gmtime and localtime hand out records of this library's own, 44 bytes each, never the
// host's: the host record's zone name and offset, pointers and sizes of the host's that a
// program could forge, are kept beside the record and used when the program passes it back.
// Pointer arguments are checked against owned memory first (checked_arguments.h).
// Tested by tests/programs/library/time.c, time_member.c, time_record.c and floating_rows.c.
#include <cstring>
#include <ctime>
#include <string>
#include "library/arguments.h"
#include "library/checked_arguments.h"
#include "library/constants.h"
#include "library/headers.h"
#include "library/host_call.h"
#include "library/owned_results.h"

namespace {

constexpr int TM_OBJECT_SIZE = 44;

// The fields of a program's object, in this order.
constexpr int tm::*TM_FIELDS[] = {&tm::tm_sec,  &tm::tm_min,  &tm::tm_hour, &tm::tm_mday, &tm::tm_mon,
                                  &tm::tm_year, &tm::tm_wday, &tm::tm_yday, &tm::tm_isdst};
constexpr int TM_FIELD_COUNT = sizeof TM_FIELDS / sizeof TM_FIELDS[0];
static_assert(TM_FIELD_COUNT * sizeof(int32_t) <= TM_OBJECT_SIZE);

IntConstant ClockConstants[] = {
    {"CLOCKS_PER_SEC", CLOCKS_PER_SEC},
#ifdef CLK_TCK
    {"CLK_TCK", static_cast<int32_t>(CLK_TCK)},
#else
    {"CLK_TCK", CLOCKS_PER_SEC},  // the old name of CLOCKS_PER_SEC, where the host has dropped it
#endif
};

// A record handed out by gmtime or localtime: the program's 44 bytes, and the host's record
// the fields came from, whose other members the program never reaches.
struct HandedOutRecord {
    unsigned char Bytes[TM_OBJECT_SIZE];
    tm Host;
};
HandedOutRecord HandedOut[2];  // gmtime's and localtime's

HandedOutRecord *HandedOutAt(const void *pointer) {
    for (HandedOutRecord &record : HandedOut)
        if (pointer == record.Bytes)
            return &record;
    return nullptr;
}

void WriteBrokenDownTime(void *pointer, const tm &fields) {
    auto *bytes = static_cast<unsigned char *>(pointer);
    for (int index = 0; index < TM_FIELD_COUNT; ++index)
        StoreInt(bytes + index * sizeof(int32_t), fields.*TM_FIELDS[index]);
    if (HandedOutRecord *record = HandedOutAt(pointer))
        record->Host = fields;
}

// The nine fields the program holds; the rest from the host record when the object is one of
// those handed out, else zero.
tm ReadBrokenDownTime(const void *pointer) {
    const HandedOutRecord *record = HandedOutAt(pointer);
    tm fields = record != nullptr ? record->Host : tm{};
    const auto *bytes = static_cast<const unsigned char *>(pointer);
    for (int index = 0; index < TM_FIELD_COUNT; ++index)
        fields.*TM_FIELDS[index] = LoadInt(bytes + index * sizeof(int32_t));
    return fields;
}

// The host's record copied into the slot's own one, which becomes owned memory; null stays null.
void *HandOut(int slot, const tm *host) {
    if (host == nullptr)
        return nullptr;
    HandedOutRecord &record = HandedOut[slot];
    std::memset(record.Bytes, 0, sizeof record.Bytes);
    WriteBrokenDownTime(record.Bytes, *host);
    RegisterStorage(record.Bytes, sizeof record.Bytes, false);
    return record.Bytes;
}

// The time held in the program's int that the argument points at.
time_t TimeArgument(ValueCell *argument) { return LoadInt(ArgPointer(argument)); }

void AsciiTime(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    tm fields = ReadBrokenDownTime(ArgPointer(args[0]));
    ResultPointer(result, asctime(&fields));
}

void ClockTime(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    time_t time = TimeArgument(args[0]);
    ResultPointer(result, ctime(&time));
}

void UniversalTime(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    time_t time = TimeArgument(args[0]);
    ResultPointer(result, HandOut(0, gmtime(&time)));
}

void LocalTime(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    time_t time = TimeArgument(args[0]);
    ResultPointer(result, HandOut(1, localtime(&time)));
}

// mktime normalises the fields and writes them back, as the host does.
void MakeTime(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    void *pointer = ArgPointer(args[0]);
    tm fields = ReadBrokenDownTime(pointer);
    time_t time = mktime(&fields);
    WriteBrokenDownTime(pointer, fields);
    ResultInt(result, static_cast<int32_t>(time));
}

void CurrentTime(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    int32_t now = static_cast<int32_t>(time(nullptr));
    if (void *target = ArgPointer(args[0])) StoreInt(target, now);
    ResultInt(result, now);
}

// strftime(buffer, size, format, time): a format inside the buffer is read from a copy.
void FormatTime(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    tm fields = ReadBrokenDownTime(ArgPointer(args[3]));
    char *buffer = ArgText(args[0]);
    size_t size = ArgUnsigned(args[1]);
    const char *format = ArgText(args[2]);
    std::string copy;
    if (Overlaps(buffer, size, format, std::strlen(format) + 1)) {
        copy = format;
        format = copy.c_str();
    }
    size_t length = strftime(buffer, size, format, &fields);
    ResultInt(result, static_cast<int32_t>(length));
}

}  // namespace

void TimeSetup() {
    MakeOpaqueStructType(nullptr, InternString("tm"), TM_OBJECT_SIZE);
    DefineConstants(ClockConstants, &IntType);
}

namespace {

// The bytes of a struct tm the handlers touch, and a program's time_t.
constexpr size_t TM_FIELD_BYTES = TM_FIELD_COUNT * sizeof(int32_t);
constexpr size_t TIME_BYTES = sizeof(int32_t);

}  // namespace

const LibraryEntry TimeFunctions[] = {
    {CheckedCall<HostStringResult<AsciiTime>, Owned<0, TM_FIELD_BYTES, false>>, "char *asctime(struct tm *);"},
    {ForwardToHost<clock>, "time_t clock();"},
    {CheckedCall<HostStringResult<ClockTime>, Owned<0, TIME_BYTES, false>>, "char *ctime(int *);"},
#ifndef TARVO_INTEGER_ONLY
    {ForwardToHost<difftime>, "double difftime(int, int);"},
#endif
    {CheckedCall<UniversalTime, Owned<0, TIME_BYTES, false>>, "struct tm *gmtime(int *);"},
    {CheckedCall<LocalTime, Owned<0, TIME_BYTES, false>>, "struct tm *localtime(int *);"},
    {CheckedCall<MakeTime, Owned<0, TM_FIELD_BYTES, true>>, "int mktime(struct tm *ptm);"},
    {CheckedCall<CurrentTime, OwnedOrNull<0, TIME_BYTES, true>>, "int time(int *);"},
    {CheckedCall<FormatTime, Writable<0, 1>, Text<2>, Owned<3, TM_FIELD_BYTES, false>>, "int strftime(char *, int, char *, struct tm *);"},
    {nullptr, nullptr},
};
