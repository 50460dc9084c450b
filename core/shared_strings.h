// Interned texts: equal texts are one stored copy, so names compare and hash by pointer.
// Tested in tests/unit/tables_test.cpp.
#pragma once
#include <cstdint>

using SharedString = const char *;

extern SharedString EmptyString;

uint32_t StringHash(const char *text, int length);
SharedString InternText(const char *text, int length);
SharedString InternString(const char *text);
// The stored length of a shared string (texts may hold NUL characters).
int SharedStringLength(SharedString text);
void InternTableInit();
void InternTableFree();
