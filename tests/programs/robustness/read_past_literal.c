// A copy loop whose end test never holds reads on past the end of a string literal
// (found by the fuzzer).
char buffer[32];

void copy(char *to, char *from) {
    while ((*to++ = *from++) != 5)
        ;
}

int main() {
    copy(buffer, "hello");
    return 0;
}
