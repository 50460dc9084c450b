// The preprocessor conditionals #if, #ifdef, #ifndef, #else and #endif, carried out by the
// token reader (conditionals.cpp). Only token_stream.cpp uses this header.
// Tested in tests/unit/token_stream_test.cpp and tests/programs/lexer/.
#pragma once
#include "lexer/token_stream.h"

// Carries out a conditional directive that has just been consumed, reading its operand.
void HandleConditional(ParserCursor *cursor, TokenCode directive);
