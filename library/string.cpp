// "string.h": string and memory functions forwarded to the host, with memcmp computed here so
// that it yields exactly -1, 0 or 1, strtok, which keeps its own position, and the copying
// functions, which give overlapping copies memmove's result. Counts are the program's ints, widened as unsigned. The
// set-up only defines NULL. Every pointer argument is checked against owned memory first
// (checked_arguments.h).
// Tested by tests/programs/library/string.c.
#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>
#include "core/memory_check.h"
#include "core/report.h"
#include "library/checked_arguments.h"
#include "library/constants.h"
#include "library/headers.h"
#include "library/host_call.h"
#include "library/owned_results.h"

namespace {

// Internal linkage lets stdlib.cpp and unistd.cpp keep variables of the same name without a link
// clash. Set-up passes the address of this one, so it has static storage rather than being a
// local.
int32_t NullValue = 0;

// The searching functions are declared differently by the C++ host headers of each compiler
// (overloaded by constness or not); calling them fixes one signature.
char *Index(char *text, int character) { return index(text, character); }
// A character of 0 matches the terminator, so the result is then the end of the text rather than
// null.
char *ReverseIndex(char *text, int character) { return rindex(text, character); }
char *FindCharacter(char *text, int character) { return strchr(text, character); }
char *FindLastCharacter(char *text, int character) { return strrchr(text, character); }
// The non-const first parameter selects the char * overload where the host header has two, which
// leaves one function whose address can be a template argument.
char *FindAnyOf(char *text, const char *set) { return strpbrk(text, set); }
char *FindText(char *text, const char *sought) { return strstr(text, sought); }
// memchr compares the value as an unsigned char, so a byte of -1 finds 0xFF.
void *FindByte(void *memory, int byte, size_t count) { return memchr(memory, byte, count); }

void CompareMemory(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    // Bytes compare as unsigned, so 0x80 sorts after 0x7F; a count of 0 gives 0. The host promises
    // only the sign of the result, not its size.
    int order = std::memcmp(ArgPointer(args[0]), ArgPointer(args[1]), ArgUnsigned(args[2]));
    // An order of 37 gives 1 - 0 = 1, -5 gives 0 - 1 = -1, and 0 gives 0.
    ResultInt(result, (order > 0) - (order < 0));
}

// The copying functions compute every byte they touch before touching any, and copy as memmove
// does: a source that overlaps its target is read as it was when the call began.

// strcpy(target, source)
void CopyText(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    char *target = ArgText(args[0]);
    const char *source = ArgText(args[1]);
    size_t length = RequireText(cursor, source);
    RequireOwned(cursor, target, length + 1, true);
    std::memmove(target, source, length + 1);
    ResultPointer(result, target);
}

// strncpy(target, source, count): at most count characters, the rest of the count NULs.
void CopyTextUpTo(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    char *target = ArgText(args[0]);
    const char *source = ArgText(args[1]);
    size_t count = ArgUnsigned(args[2]);
    size_t length = RequireTextUpTo(cursor, source, count);
    RequireOwned(cursor, target, count, true);
    std::memmove(target, source, length);
    std::memset(target + length, 0, count - length);
    ResultPointer(result, target);
}

// strcat(target, source) and strncat(target, source, count): the source's characters (at most
// count of them) and a NUL behind the target's text.
template <bool Bounded>
void AppendText(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    char *target = ArgText(args[0]);
    const char *source = ArgText(args[1]);
    size_t present = RequireText(cursor, target);
    size_t added = Bounded ? RequireTextUpTo(cursor, source, ArgUnsigned(args[2])) : RequireText(cursor, source);
    RequireOwned(cursor, target + present, added + 1, true);
    std::memmove(target + present, source, added);
    target[present + added] = '\0';
    ResultPointer(result, target);
}

// strxfrm(target, source, count): the host's transformation, from a copy of a source that
// overlaps the target.
void TransformText(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    char *target = ArgText(args[0]);
    const char *source = ArgText(args[1]);
    size_t count = ArgUnsigned(args[2]);
    size_t length = RequireText(cursor, source);
    RequireOwned(cursor, target, count, true);
    std::string copy;
    if (Overlaps(target, count, source, length + 1)) {
        copy.assign(source, length);
        source = copy.c_str();
    }
    ResultInt(result, static_cast<int32_t>(std::strxfrm(target, source, count)));
}

// strtok's position between calls and the end of the memory its text came from. Each call
// looks again at what the program owns there, so a freed buffer or an overwritten terminator
// is reported rather than followed.
struct TokenState {
    char *Next = nullptr;  // null when the text is used up
    char *Limit = nullptr;
};
TokenState Tokens;

// strtok(text, delimiters): the first call must be given writable memory, since the token's end
// is overwritten; a literal is refused as a direct store into it is.
void SplitToken(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    if (char *text = ArgText(args[0]))
        Tokens = {text, text + RequireWritableBytes(cursor, text)};
    const char *delimiters = ArgText(args[1]);
    char *at = Tokens.Next;
    if (at == nullptr)
        return ResultPointer(result, nullptr);
    size_t owned = std::min<size_t>(OwnedBytesFrom(at, true), static_cast<size_t>(Tokens.Limit - at));
    if (owned == 0 || std::memchr(at, '\0', owned) == nullptr)
        ErrorAtCursor(cursor, "invalid memory access");
    at += std::strspn(at, delimiters);
    char *end = at + std::strcspn(at, delimiters);
    Tokens.Next = *end != '\0' ? end + 1 : nullptr;
    *end = '\0';
    ResultPointer(result, *at != '\0' ? at : nullptr);
}

}  // namespace

void StringSetup() {
    DefineNullIfAbsent(&NullValue);
    Tokens = TokenState{};
}

const LibraryEntry StringFunctions[] = {
    {CheckedCall<ForwardToHost<Index>, Text<0>>, "char *index(char *,int);"},
    {CheckedCall<ForwardToHost<ReverseIndex>, Text<0>>, "char *rindex(char *,int);"},
    {CheckedCall<ForwardToHost<memmove>, Writable<0, 2>, Readable<1, 2>>, "void *memcpy(void *,void *,int);"},
    {CheckedCall<ForwardToHost<memmove>, Writable<0, 2>, Readable<1, 2>>, "void *memmove(void *,void *,int);"},
    {CheckedCall<ForwardToHost<FindByte>, Readable<0, 2>>, "void *memchr(char *,int,int);"},
    {CheckedCall<CompareMemory, Readable<0, 2>, Readable<1, 2>>, "int memcmp(void *,void *,int);"},
    {CheckedCall<ForwardToHost<memset>, Writable<0, 2>>, "void *memset(void *,int,int);"},
    {AppendText<false>, "char *strcat(char *,char *);"},
    {AppendText<true>, "char *strncat(char *,char *,int);"},
    {CheckedCall<ForwardToHost<FindCharacter>, Text<0>>, "char *strchr(char *,int);"},
    {CheckedCall<ForwardToHost<FindLastCharacter>, Text<0>>, "char *strrchr(char *,int);"},
    {CheckedCall<ForwardToHost<strcmp>, Text<0>, Text<1>>, "int strcmp(char *,char *);"},
    {CheckedCall<ForwardToHost<strncmp>, TextUpTo<0, 2>, TextUpTo<1, 2>>, "int strncmp(char *,char *,int);"},
    {CheckedCall<ForwardToHost<strcoll>, Text<0>, Text<1>>, "int strcoll(char *,char *);"},
    {CopyText, "char *strcpy(char *,char *);"},
    {CopyTextUpTo, "char *strncpy(char *,char *,int);"},
    {HostStringResult<ForwardToHost<strerror>>, "char *strerror(int);"},
    {CheckedCall<ForwardToHost<strlen>, Text<0>>, "int strlen(char *);"},
    {CheckedCall<ForwardToHost<strspn>, Text<0>, Text<1>>, "int strspn(char *,char *);"},
    {CheckedCall<ForwardToHost<strcspn>, Text<0>, Text<1>>, "int strcspn(char *,char *);"},
    {CheckedCall<ForwardToHost<FindAnyOf>, Text<0>, Text<1>>, "char *strpbrk(char *,char *);"},
    {CheckedCall<ForwardToHost<FindText>, Text<0>, Text<1>>, "char *strstr(char *,char *);"},
    {CheckedCall<SplitToken, Text<1>>, "char *strtok(char *,char *);"},
    {TransformText, "int strxfrm(char *,char *,int);"},
    {CheckedCall<ProgramStrdup, Text<0>>, "char *strdup(char *);"},
    {nullptr, nullptr},
};
