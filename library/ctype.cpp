// "ctype.h": character classification and case mapping. The host's tables only cover EOF and
// the unsigned char values, so any other argument classifies as false and maps to itself
// without reaching the host. isblank, isascii and toascii are computed here. No set-up routine.
// Tested by tests/programs/library/ctype.c.
#include <ctype.h>
#include "library/arguments.h"
#include "library/headers.h"

namespace {

bool InHostTable(int32_t character) { return character >= -1 && character <= 255; }

template <int (*HostClassify)(int)>
void ClassifyCharacter(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    int32_t character = ArgInt(args[0]);
    ResultInt(result, InHostTable(character) ? HostClassify(character) : 0);
}

template <int (*HostMapCase)(int)>
void MapCase(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    int32_t character = ArgInt(args[0]);
    ResultInt(result, InHostTable(character) ? HostMapCase(character) : character);
}

void IsBlank(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    int32_t character = ArgInt(args[0]);
    ResultInt(result, character == ' ' || character == '\t');
}

void IsAscii(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    ResultInt(result, (ArgUnsigned(args[0]) & ~0x7Fu) == 0);
}

void ToAscii(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    ResultInt(result, ArgInt(args[0]) & 0x7F);
}

}  // namespace

const LibraryEntry CtypeFunctions[] = {
    {ClassifyCharacter<isalnum>, "int isalnum(int);"},
    {ClassifyCharacter<isalpha>, "int isalpha(int);"},
    {IsBlank, "int isblank(int);"},
    {ClassifyCharacter<iscntrl>, "int iscntrl(int);"},
    {ClassifyCharacter<isdigit>, "int isdigit(int);"},
    {ClassifyCharacter<isgraph>, "int isgraph(int);"},
    {ClassifyCharacter<islower>, "int islower(int);"},
    {ClassifyCharacter<isprint>, "int isprint(int);"},
    {ClassifyCharacter<ispunct>, "int ispunct(int);"},
    {ClassifyCharacter<isspace>, "int isspace(int);"},
    {ClassifyCharacter<isupper>, "int isupper(int);"},
    {ClassifyCharacter<isxdigit>, "int isxdigit(int);"},
    {MapCase<tolower>, "int tolower(int);"},
    {MapCase<toupper>, "int toupper(int);"},
    {IsAscii, "int isascii(int);"},
    {ToAscii, "int toascii(int);"},
    {nullptr, nullptr},
};
