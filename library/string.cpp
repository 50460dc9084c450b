// "string.h": string and memory functions forwarded to the host, with memcmp computed here so
// that it yields exactly -1, 0 or 1. Counts are the program's ints, widened as unsigned. The
// set-up only defines NULL. No argument is checked: the host sees what the program passes.
// Tested by tests/programs/library/string.c.
#include <cstring>
#include <strings.h>
#include "library/constants.h"
#include "library/headers.h"
#include "library/host_call.h"
#include "library/owned_results.h"

namespace {

int32_t NullValue = 0;

// The searching functions are declared differently by the C++ host headers of each compiler
// (overloaded by constness or not); calling them fixes one signature.
char *Index(char *text, int character) { return index(text, character); }
char *ReverseIndex(char *text, int character) { return rindex(text, character); }
char *FindCharacter(char *text, int character) { return strchr(text, character); }
char *FindLastCharacter(char *text, int character) { return strrchr(text, character); }
char *FindAnyOf(char *text, const char *set) { return strpbrk(text, set); }
char *FindText(char *text, const char *sought) { return strstr(text, sought); }
void *FindByte(void *memory, int byte, size_t count) { return memchr(memory, byte, count); }

void CompareMemory(ParserCursor *, ValueCell *result, ValueCell **args, int) {
    int order = std::memcmp(ArgPointer(args[0]), ArgPointer(args[1]), ArgUnsigned(args[2]));
    ResultInt(result, (order > 0) - (order < 0));
}

}  // namespace

void StringSetup() { DefineNullIfAbsent(&NullValue); }

const LibraryEntry StringFunctions[] = {
    {ForwardToHost<Index>, "char *index(char *,int);"},
    {ForwardToHost<ReverseIndex>, "char *rindex(char *,int);"},
    {ForwardToHost<memcpy>, "void *memcpy(void *,void *,int);"},
    {ForwardToHost<memmove>, "void *memmove(void *,void *,int);"},
    {ForwardToHost<FindByte>, "void *memchr(char *,int,int);"},
    {CompareMemory, "int memcmp(void *,void *,int);"},
    {ForwardToHost<memset>, "void *memset(void *,int,int);"},
    {ForwardToHost<strcat>, "char *strcat(char *,char *);"},
    {ForwardToHost<strncat>, "char *strncat(char *,char *,int);"},
    {ForwardToHost<FindCharacter>, "char *strchr(char *,int);"},
    {ForwardToHost<FindLastCharacter>, "char *strrchr(char *,int);"},
    {ForwardToHost<strcmp>, "int strcmp(char *,char *);"},
    {ForwardToHost<strncmp>, "int strncmp(char *,char *,int);"},
    {ForwardToHost<strcoll>, "int strcoll(char *,char *);"},
    {ForwardToHost<strcpy>, "char *strcpy(char *,char *);"},
    {ForwardToHost<strncpy>, "char *strncpy(char *,char *,int);"},
    {HostStringResult<ForwardToHost<strerror>>, "char *strerror(int);"},
    {ForwardToHost<strlen>, "int strlen(char *);"},
    {ForwardToHost<strspn>, "int strspn(char *,char *);"},
    {ForwardToHost<strcspn>, "int strcspn(char *,char *);"},
    {ForwardToHost<FindAnyOf>, "char *strpbrk(char *,char *);"},
    {ForwardToHost<FindText>, "char *strstr(char *,char *);"},
    {ForwardToHost<strtok>, "char *strtok(char *,char *);"},
    {ForwardToHost<strxfrm>, "int strxfrm(char *,char *,int);"},
    {ProgramStrdup, "char *strdup(char *);"},
    {nullptr, nullptr},
};
