// Library tables and include-header registrations, and the version and byte-order constants.
// Tested by the program tests under tests/programs/library_registration.
#pragma once
#include "core/shared_strings.h"

struct ParserCursor;
struct ValueCell;

// A native function: the cursor at the call, the result cell already typed, one converted cell
// per declared parameter, and the number of arguments written (extra ones stay on the stack).
using LibraryHandler = void (*)(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount);

struct LibraryEntry {
    LibraryHandler Handler;
    const char *PrototypeText;  // null ends a table
};

struct HeaderRegistration {
    SharedString HeaderName;
    void (*SetupRoutine)();
    const LibraryEntry *Table;
    const char *SetupSource;
    HeaderRegistration *Next;
    bool ForScripts;  // included before a script (-s) or an interactive session runs
};

extern HeaderRegistration *HeaderRegistrations;  // newest first
extern SharedString VersionString;                // "v2.1", the storage under TARVO_VERSION

void DefineLibraryFunctions(const LibraryEntry *table);
void RegisterHeader(const char *headerName, void (*setupRoutine)(), const LibraryEntry *table, const char *setupSource,
                    bool forScripts = true);
void RegisterStandardHeaders();
void RegisterPlatformLibrary();
void DefineVersionConstants();
void FreeHeaderRegistrations();
