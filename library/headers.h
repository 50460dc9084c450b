// What each standard header file of the library brings: its table and its set-up routine.
// The registration order lives in library/registration.cpp.
#pragma once
#include "library/library.h"

extern const LibraryEntry AssertFunctions[];
extern const LibraryEntry CtypeFunctions[];
void ErrnoSetup();
void LimitsSetup();
#ifndef TARVO_INTEGER_ONLY
extern const LibraryEntry MathFunctions[];
void MathSetup();
#endif
void StdboolSetup();
void StdintSetup();
extern const LibraryEntry StdioFunctions[];
void StdioSetup();
extern const LibraryEntry StdlibFunctions[];
void StdlibSetup();
extern const LibraryEntry StringFunctions[];
void StringSetup();
extern const LibraryEntry TimeFunctions[];
void TimeSetup();
extern const LibraryEntry UnistdFunctions[];
void UnistdSetup();
extern const LibraryEntry PlatformFunctions[];  // "tarvo_unix.h"
