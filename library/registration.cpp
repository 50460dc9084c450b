// Library registration: the list of include headers with what each brings, the routine that
// turns a library table into global function values by parsing each row's prototype under the
// file name "c library", and the version and byte-order constants. Including a header is the
// platform layer's work (driver/platform.cpp); the headers' contents are in their own files.
// Tested by the program tests under tests/programs/library_registration.
#include <cstring>
#include <new>
#include "core/report.h"
#include "lexer/token_stream.h"
#include "lexer/tokenise.h"
#include "library/headers.h"
#include "parser/declarations.h"
#include "types/declarators.h"
#include "types/types.h"
#include "types/variables.h"

HeaderRegistration *HeaderRegistrations = nullptr;
SharedString VersionString = nullptr;

namespace {

int32_t BigEndianValue;    // storage under BIG_ENDIAN
int32_t LittleEndianValue; // storage under LITTLE_ENDIAN

struct StandardHeader {
    const char *Name;
    void (*Setup)();
    const LibraryEntry *Table;
    const char *SetupSource;
    // Scripts and interactive sessions get every header that they got before assert.h, limits.h
    // and stdint.h came: theirs define names that such a program may define itself.
    bool ForScripts = true;
};

// In registration order; the list ends up newest first.
const StandardHeader StandardHeaders[] = {
    {"assert.h", nullptr, AssertFunctions, nullptr, false},
    {"ctype.h", nullptr, CtypeFunctions, nullptr},
    {"errno.h", ErrnoSetup, nullptr, nullptr},
    {"limits.h", LimitsSetup, nullptr, nullptr, false},
#ifndef TARVO_INTEGER_ONLY
    {"math.h", MathSetup, MathFunctions, nullptr},
#endif
    {"stdbool.h", StdboolSetup, nullptr, "typedef int bool;"},
    {"stdint.h", StdintSetup, nullptr,
     "typedef short int16_t; typedef unsigned short uint16_t; typedef int int32_t; typedef unsigned int uint32_t; "
     "typedef char uint8_t;", false},
    {"stdio.h", StdioSetup, StdioFunctions,
     "typedef struct __va_listStruct va_list; typedef struct __FILEStruct FILE;"},
    {"stdlib.h", StdlibSetup, StdlibFunctions, nullptr},
    {"string.h", StringSetup, StringFunctions, nullptr},
    {"time.h", TimeSetup, TimeFunctions, "typedef int time_t; typedef int clock_t;"},
    {"unistd.h", UnistdSetup, UnistdFunctions,
     "typedef int uid_t; typedef int gid_t; typedef int pid_t; typedef int off_t; typedef int size_t; "
     "typedef int ssize_t; typedef int useconds_t;typedef int intptr_t;"},
};

// A prototype's token buffer, freed however its parsing ends (a report leaves by exception).
struct PrototypeTokens {
    unsigned char *Tokens;
    ~PrototypeTokens() { HeapFree(Tokens); }
};

// prototype: type-and-name "(" parameter-list ")" ";"
void DefineLibraryFunction(const LibraryEntry &row, SharedString fileName) {
    int byteCount;
    PrototypeTokens buffer{
        Tokenise(fileName, row.PrototypeText, static_cast<int>(std::strlen(row.PrototypeText)), &byteCount)};
    ParserCursor cursor;
    CursorInit(&cursor, row.PrototypeText, buffer.Tokens, fileName, true);
    TypeDesc *resultType;
    SharedString name;
    int isStatic;
    ParseTypeAndName(&cursor, &resultType, &name, &isStatic);
    ValueCell *function = DefineFunction(&cursor, resultType, name);
    FunctionInfoOf(function)->NativeHandler = row.Handler;
}

}  // namespace

void DefineLibraryFunctions(const LibraryEntry *table) {
    SharedString fileName = InternString("c library");
    for (const LibraryEntry *row = table; row->PrototypeText != nullptr; row++)
        DefineLibraryFunction(*row, fileName);
}

void RegisterHeader(const char *headerName, void (*setupRoutine)(), const LibraryEntry *table, const char *setupSource,
                    bool forScripts) {
    void *memory = HeapAlloc(sizeof(HeaderRegistration));
    if (memory == nullptr)
        ErrorAtCursor(nullptr, "out of memory");
    HeaderRegistrations = new (memory)
        HeaderRegistration{InternString(headerName), setupRoutine, table, setupSource, HeaderRegistrations, forScripts};
}

void RegisterStandardHeaders() {
    for (const StandardHeader &header : StandardHeaders)
        RegisterHeader(header.Name, header.Setup, header.Table, header.SetupSource, header.ForScripts);
}

void RegisterPlatformLibrary() { RegisterHeader("tarvo_unix.h", nullptr, PlatformFunctions, nullptr); }

void DefineVersionConstants() {
    VersionString = InternString("v2.1");
    VarDefineOver(nullptr, "TARVO_VERSION", CharPointerType, &VersionString, false);
    // The byte order as this host lays out an int holding 1.
    int32_t one = 1;
    unsigned char lowestByte;
    std::memcpy(&lowestByte, &one, 1);
    BigEndianValue = lowestByte == 0 ? 1 : 0;
    LittleEndianValue = lowestByte == 1 ? 1 : 0;
    VarDefineOver(nullptr, "BIG_ENDIAN", &IntType, &BigEndianValue, false);
    VarDefineOver(nullptr, "LITTLE_ENDIAN", &IntType, &LittleEndianValue, false);
}

void FreeHeaderRegistrations() {
    while (HeaderRegistration *header = HeaderRegistrations) {
        HeaderRegistrations = header->Next;
        HeapFree(header);
    }
}
