// Shared set-up for the type and variable unit tests: the common fixture over a small stack,
// with the anonymous-name counters reset and a cursor that only marks a place.
#pragma once
#include <cstring>
#include "interpreter_fixture.h"

class TypesFixture : public InterpreterFixture {
protected:
    void SetUp() override {
        StartSubsystems(1 << 16);
        std::strcpy(StructNameTemplate, "^s0000");
        std::strcpy(EnumNameTemplate, "^e0000");
    }
    void TearDown() override { StopSubsystems(); }

    // A cursor that only marks a place: what definitions record.
    static ParserCursor PlaceCursor(const char *file, int line, int column) {
        ParserCursor cursor{};
        cursor.FileName = InternString(file);
        cursor.Line = static_cast<int16_t>(line);
        cursor.Column = static_cast<int16_t>(column);
        return cursor;
    }
};
