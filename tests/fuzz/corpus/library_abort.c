/* abort() reports "abort" at the call with the source line and caret; status 1. */

void fail() {
    printf("about to abort\n");
    abort();
}

int main() {
    fail();
    printf("not reached\n");
    return 0;
}
