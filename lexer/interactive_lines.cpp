// Interactive input: each terminal line is tokenised into its own buffer and kept in a list,
// so the reader can run on from one line into the next and a statement typed over several
// lines can be re-read (loops) until it has run. Lines are released only between statements.
// This file does not run statements (the interactive loop does). Tested in
// tests/unit/token_stream_test.cpp.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "core/internal_check.h"
#include "core/pool.h"
#include "driver/platform.h"
#include "lexer/interactive_lines.h"
#include "lexer/tokenise.h"
#include "types/variables.h"

InputLine *InteractiveFirstLine;
InputLine *InteractiveLastLine;
InputLine *InteractiveCurrentLine;
bool StatementPromptPending;

namespace {

char LineBuffer[INTERACTIVE_LINE_SIZE];  // the line being read; reused for every line

unsigned char *EndTokenOf(const InputLine *line) { return line->Tokens + line->TokenBytes - 2; }

void FreeLine(InputLine *line) {
    HeapFree(line->Tokens);
    HeapFree(line);
}

// Reads, tokenises and appends one line behind the fitting prompt; false at the end of input.
bool ReadLine(ParserCursor *cursor) {
    const char *prompt = StatementPromptPending ? "tarvo> " : "     > ";
    StatementPromptPending = false;
    if (ReadInputLine(LineBuffer, INTERACTIVE_LINE_SIZE, prompt) == nullptr)
        return false;
    int byteCount;
    unsigned char *tokens = Tokenise(EmptyString, LineBuffer, static_cast<int>(std::strlen(LineBuffer)), &byteCount);
    auto *line = static_cast<InputLine *>(PoolGet(cursor, sizeof(InputLine), true));
    line->Next = nullptr;
    line->Tokens = tokens;
    line->TokenBytes = byteCount;
    if (InteractiveLastLine != nullptr) {
        InteractiveLastLine->Next = line;
    } else {
        InteractiveFirstLine = line;
        cursor->Line = 1;
        cursor->Column = 0;
    }
    InteractiveLastLine = line;
    InteractiveCurrentLine = line;
    cursor->Pos = tokens;
    return true;
}

// From the end token of a line that is not the last one to the start of the next line. The
// reader may have been put back into an earlier line (a loop), so the line is searched.
void MoveToNextLine(ParserCursor *cursor) {
    if (cursor->Pos != EndTokenOf(InteractiveCurrentLine)) {
        InteractiveCurrentLine = InteractiveFirstLine;
        while (EndTokenOf(InteractiveCurrentLine) != cursor->Pos) {
            INTERNAL_CHECK("lex", InteractiveCurrentLine->Next != NULL);
            InteractiveCurrentLine = InteractiveCurrentLine->Next;
        }
    }
    InteractiveCurrentLine = InteractiveCurrentLine->Next;
    INTERNAL_CHECK("lex", InteractiveCurrentLine != NULL);
    cursor->Pos = InteractiveCurrentLine->Tokens;
}

int AppendPiece(unsigned char *out, int count, const unsigned char *from, const unsigned char *to) {
    if (out != nullptr)
        std::memcpy(out + count, from, static_cast<size_t>(to - from));
    return count + static_cast<int>(to - from);
}

}  // namespace

bool LineHolds(const InputLine *line, const unsigned char *pos) {
    auto address = reinterpret_cast<uintptr_t>(pos), start = reinterpret_cast<uintptr_t>(line->Tokens);
    return address >= start && address - start < static_cast<uintptr_t>(line->TokenBytes);
}

InputLine *InteractiveLineContaining(const unsigned char *pos) {
    for (InputLine *line = InteractiveFirstLine; line != nullptr; line = line->Next)
        if (LineHolds(line, pos))
            return line;
    return nullptr;
}

unsigned char *InteractiveTokenPosition(ParserCursor *cursor) {
    for (;;) {
        if (InteractiveFirstLine == nullptr) {
            if (!ReadLine(cursor))
                return nullptr;
        } else {
            if (cursor->Pos == nullptr)
                cursor->Pos = InteractiveFirstLine->Tokens;
            SkipLineEnds(cursor);
            if (*cursor->Pos == TokenEndOfSource) {
                if (cursor->Pos != EndTokenOf(InteractiveLastLine))
                    MoveToNextLine(cursor);
                else if (!ReadLine(cursor))
                    return nullptr;
            }
        }
        if (*cursor->Pos != TokenEndOfSource && *cursor->Pos != TokenEndOfLine)
            return cursor->Pos;
    }
}

int GatherAcrossLines(InputLine *first, const unsigned char *from, const unsigned char *to, unsigned char *out) {
    int count = AppendPiece(out, 0, from, EndTokenOf(first));
    InputLine *ILine = first->Next;
    for (;; ILine = ILine->Next) {
        INTERNAL_CHECK("lex", ILine != NULL);
        if (LineHolds(ILine, to))
            break;
        count = AppendPiece(out, count, ILine->Tokens, EndTokenOf(ILine));
    }
    return AppendPiece(out, count, ILine->Tokens, to);
}

void InteractiveExpectStatement() { StatementPromptPending = true; }

void InteractiveReleaseConsumed(ParserCursor *cursor) {
    while (InteractiveFirstLine != nullptr && !LineHolds(InteractiveFirstLine, cursor->Pos)) {
        InputLine *line = InteractiveFirstLine;
        InteractiveFirstLine = line->Next;
        if (InteractiveCurrentLine == line)
            InteractiveCurrentLine = InteractiveFirstLine;
        FreeLine(line);
    }
    if (InteractiveFirstLine == nullptr) {
        cursor->Pos = nullptr;
        InteractiveLastLine = nullptr;
    }
}

void InteractiveReleaseAll(ParserCursor *cursor) {
    while (InteractiveFirstLine != nullptr) {
        InputLine *line = InteractiveFirstLine;
        InteractiveFirstLine = line->Next;
        FreeLine(line);
    }
    InteractiveLastLine = nullptr;
    InteractiveCurrentLine = nullptr;
    if (cursor != nullptr)
        cursor->Pos = nullptr;
}
