// Printable token names (the enumerator without its "Token" prefix), for token-buffer dumps in
// tests and for diagnosing the interpreter. Tested in tests/unit/tokenise_test.cpp.
#include "lexer/tokens.h"

const char *TokenName(TokenCode token) {
    static constexpr const char *names[TokenCodeCount] = {
#define TARVO_TOKEN_NAME(name, valueSize) &#name[sizeof "Token" - 1],
        TARVO_TOKEN_LIST(TARVO_TOKEN_NAME)
#undef TARVO_TOKEN_NAME
    };
    return token < TokenCodeCount ? names[token] : "Invalid";
}
